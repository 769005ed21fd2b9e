// An entity of the host's application framework.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IEntityInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntity)

protected:
    ~IEntityInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
