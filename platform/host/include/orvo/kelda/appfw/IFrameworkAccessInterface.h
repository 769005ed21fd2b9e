// The host's framework access: events to receivers, messages, product information, plug-ins,
// application modes and the model's file and pending work.
#pragma once

#include <string>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELEvent.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IModelFlushTarget.h"
#include "orvo/kelda/appfw/IPluginInterface.h"
#include "orvo/kelda/appfw/IProductInfoInterface.h"
#include "orvo/kelda/appfw/Severity.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IFrameworkAccessInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IFrameworkAccess)

    // Delivers the event to the named part of the host.
    virtual void sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                           const ZEL::Framework::ZELEvent& event, bool flag) = 0;
    // Shows a result to the user.
    virtual void showResult(ZEL::ZELResult_24_8& result, const ZEL::ZELResult_24_8& toShow,
                            Severity severity, bool flag) = 0;
    // Shows a message to the user.
    virtual void showMessage(ZEL::ZELResult_24_8& result, const icu::UnicodeString& message,
                             Severity severity) = 0;
    // A new reference to the product information (null when there is none).
    virtual ZEL::ZELSmartPointer<IProductInfoInterface> getProductInfo() = 0;
    // Fills `plugin` with the record of the named plug-in (null when it is not loaded).
    virtual void getPlugin(ZEL::ZELSmartPointer<IPluginInterface>& plugin,
                           std::string pluginName) = 0;
    // A new reference to the event manager (null when there is none).
    virtual ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> getEventManager() = 0;
    // Replaces `modes` with the names of the active application modes (empty when none is).
    virtual void getModes(ZEL::ZELSequence<std::string>& modes) = 0;
    // Writes the current model's file path into `path`; "none" when the model has no file.
    // A failed result leaves `path` unchanged.
    virtual void getModelFilePath(ZEL::ZELResult_24_8& result, icu::UnicodeString& path) = 0;
    // A new reference to the object that holds pending model work (null when there is none).
    virtual ZEL::ZELSmartPointer<IModelFlushTarget> getFlushTarget() = 0;

protected:
    ~IFrameworkAccessInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
