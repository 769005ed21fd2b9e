// The host's event manager: event domains, channels, listeners, publishing and firing.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {

class ZELIEventManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIEventManager)

protected:
    ~ZELIEventManagerInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
