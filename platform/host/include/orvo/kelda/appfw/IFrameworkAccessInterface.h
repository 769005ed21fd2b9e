// The host's framework access: events to receivers, messages, product information, plug-ins.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class IFrameworkAccessInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IFrameworkAccess)

protected:
    ~IFrameworkAccessInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
