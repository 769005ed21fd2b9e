// The host's record of a loaded plug-in.
#pragma once

#include <cstdint>

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {
class ZELITextTranslationTableInterface;
}
}  // namespace ZEL

namespace orvo {
namespace kelda {
namespace appfw {

class IPluginInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IPlugin)

    // The number the host gave the plug-in (a plain value, no reference involved).
    virtual std::int32_t getPluginNumber() = 0;
    // Fills `table` with the plug-in's text translation table (null when it has none).
    virtual void getTextTranslationTable(
        ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface>& table) = 0;

protected:
    ~IPluginInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
