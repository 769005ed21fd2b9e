// The host's root manager: entities by reference and entity lists.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IRootManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IRootManager)

protected:
    ~IRootManagerInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
