// The host shell's entities service: its managers.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/plugin/shell/IViewportManagerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace shell {

class IGetManagersInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_plugin_shell_IGetManagers)

    // Fills `manager` with the viewport manager (left null when there is none).
    virtual void getViewportManager(ZEL::ZELSmartPointer<IViewportManagerInterface>& manager) = 0;

protected:
    ~IGetManagersInterface() = default;
};

}  // namespace shell
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
