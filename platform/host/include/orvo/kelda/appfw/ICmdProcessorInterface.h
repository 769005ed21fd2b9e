// The host's command processor: makes commands by context and knows the current ones.
#pragma once

#include <cstdint>

#include "ZEL/EOM/IEOMObjectSequence.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/CmdInvocationContext.h"
#include "orvo/kelda/appfw/CmdInvocationOptions.h"
#include "orvo/kelda/appfw/ICmdCommandInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ICmdProcessorInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ICmdProcessor)

    // Fills `command` with a new command of that provider and name (null when the processor
    // knows none). May throw the host's exceptions.
    virtual void createCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                               const CmdInvocationContext& context) = 0;
    // The default options of commands of that context.
    virtual CmdInvocationOptions defaultOptions(const CmdInvocationContext& context) = 0;
    // The ids of the current commands, in the processor's order.
    virtual ZEL::ZELSequence<std::uint32_t> getCommandIds() = 0;
    // Fills `command` with the current command of that id (null when there is none).
    virtual void getCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                            std::uint32_t id) = 0;
    // Adds the engineering objects to the list of objects to regenerate.
    virtual void addToGenerateList(ZEL::ZELResult_24_8& result,
                                   const ZEL::EOM::IEOMObjectSequence& objects) = 0;

protected:
    ~ICmdProcessorInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
