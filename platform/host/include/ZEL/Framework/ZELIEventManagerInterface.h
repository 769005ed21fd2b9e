// The host's event manager: event domains, channels, listeners, publishing and firing.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/Framework/EventFilter.h"
#include "ZEL/Framework/ZELIEventListenerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELEvent.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

// Modes are the host's: 0 with publishEvent, 1 with fireEvent, 2 or 3 with the listeners.
class ZELIEventManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIEventManager)

    // Writes the id of the named domain to *domainId; an unknown name fails the result and
    // leaves *domainId as it was.
    virtual void getDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                             std::int64_t* domainId) = 0;
    // Makes a domain of that name and writes its id.
    virtual void createDomainID(ZEL::ZELResult_24_8& result, std::string domainName,
                                std::int64_t* domainId) = 0;
    // Makes a new event channel and writes its id.
    virtual void createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* channelId) = 0;
    // Subscribes `listener` to those event types of a domain.
    virtual void addListener(ZEL::ZELResult_24_8& result, std::int64_t domainId,
                             const ZEL::ZELSmartPointer<ZELIEventListenerInterface>& listener,
                             std::int32_t mode, const EventFilter& eventTypes) = 0;
    // Subscribes `listener` to every event of a channel (or of a domain, taken as a channel).
    virtual void addChannelListener(
        ZEL::ZELResult_24_8& result, std::int64_t channelId,
        const ZEL::ZELSmartPointer<ZELIEventListenerInterface>& listener, std::int32_t mode) = 0;
    // Ends either kind of subscription of `listener` to that id.
    virtual void removeListener(
        ZEL::ZELResult_24_8& result, std::int64_t id,
        const ZEL::ZELSmartPointer<ZELIEventListenerInterface>& listener) = 0;
    // Delivers the event to the listeners of its domain.
    virtual void publishEvent(ZEL::ZELResult_24_8& result, const ZELEvent& event,
                              std::int32_t mode) = 0;
    // Delivers the event to one listener.
    virtual void fireEvent(ZEL::ZELResult_24_8& result, const ZELEvent& event, std::int32_t mode,
                           const ZEL::ZELSmartPointer<ZELIEventListenerInterface>& listener) = 0;

protected:
    ~ZELIEventManagerInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
