// One viewport of the host's shell.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace shell {

class IViewportInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_plugin_shell_IViewport)

protected:
    ~IViewportInterface() = default;
};

}  // namespace shell
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
