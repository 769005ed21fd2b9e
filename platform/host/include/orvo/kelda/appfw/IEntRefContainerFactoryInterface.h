// Makes the host's entity-reference containers.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntRefContainerFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntRefContainerFactory)

protected:
    ~IEntRefContainerFactoryInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
