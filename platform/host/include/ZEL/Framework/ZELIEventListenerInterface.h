// A listener the host delivers events to.
#pragma once

#include "framework/zel/ZELEvent.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {

class ZELIEventListenerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIEventListener)

    // Receives one event the listener is subscribed to.
    virtual void handleEvent(const ZELEvent& event) = 0;

protected:
    ~ZELIEventListenerInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
