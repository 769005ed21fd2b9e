// The host shell's viewports.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/plugin/shell/IViewportInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace shell {

class IViewportManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_plugin_shell_IViewportManager)

    // Fills `viewport` with the active viewport (left null when there is none).
    virtual void getActiveViewport(ZEL::ZELSmartPointer<IViewportInterface>& viewport) = 0;

protected:
    ~IViewportManagerInterface() = default;
};

}  // namespace shell
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
