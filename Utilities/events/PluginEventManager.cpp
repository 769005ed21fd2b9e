/*
 * Forwards the plug-in's subscriptions and events to the host event manager, whose handle the
 * default constructor copies from Corvelle. A call first checks that handle, then packs its
 * arguments into a filter or an event where the host needs one, and returns the result object the
 * host was given to fill. The overloads without a domain or channel work through the static
 * Domain_Id and Channel_Id, which all instances share. A default construction with an event
 * manager present has to come first, because that is where Domain_Id is looked up; until then it
 * is 0.
 */
#include "Utilities/events/PluginEventManager.h"

#include <utility>

#include "framework/zel/ZELEvent.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EventManagerHandle = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;

constexpr std::int32_t kPublishMode = 0;
constexpr std::int32_t kFireMode = 1;
constexpr std::int32_t kListenerMode = 2;

// Nothing was done, so nothing may be reported as done.
ZEL::ZELResult_24_8 noEventManager() {
    // The code is non-zero, so a caller that tests for 0, as the constructor does after its
    // lookup, takes this as a failure.
    return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);
}

// Built only once an event manager is known: the sequence comes from the host's allocator.
ZEL::Framework::EventFilter oneEventType(std::int32_t eventId) {
    // An eventId of 7 gives the one-element sequence {7}, which lets the single-type overloads
    // share listenIn with the overload that takes a whole filter.
    ZEL::Framework::EventFilter filter;
    filter.push_back(eventId);
    return filter;
}

// One subscription of the listener to those event types of a domain, in the listener mode.
ZEL::ZELResult_24_8 listenIn(const EventManagerHandle& manager, std::int64_t domain,
                             const ZEL::Framework::EventFilter& filter,
                             const PluginEventManager::ListenerHandle& listener) {
    ZEL::ZELResult_24_8 result;
    manager->addListener(result, domain, listener, kListenerMode, filter);
    return result;
}

// The domain arrives by value, so the event keeps the id that Domain_Id had at this moment, even
// if a later default construction refreshes the static.
ZEL::Framework::ZELEvent makeEvent(std::int64_t domain, std::int32_t eventId,
                                   const ZEL::ZELAny_24_8& data) {
    ZEL::Framework::ZELEvent event;
    event.domainId = domain;
    event.eventId = eventId;
    event.data = data;
    return event;
}

}  // namespace

const std::string PluginEventManager::Domain_Name = "ORVO.Tarvex.Plugins.DromlaPlugin";
std::int64_t PluginEventManager::Domain_Id = 0;
std::int64_t PluginEventManager::Channel_Id = 0;

PluginEventManager::PluginEventManager()
    : eventManager(orvo::kelda::appfw::Corvelle::eventManager_) {
    // Without an event manager Domain_Id is left alone, so an id found by an earlier instance
    // stays in use.
    if (eventManager.isNull()) return;
    ZEL::ZELResult_24_8 lookup;
    eventManager->getDomainID(lookup, Domain_Name, &Domain_Id);
    // Creation is asked for only after a non-zero lookup code. Both calls get the address of the
    // same static, so the overloads that use Domain_Id need not know which of them supplied the
    // id.
    if (lookup.code != 0) {
        ZEL::ZELResult_24_8 creation;
        eventManager->createDomainID(creation, Domain_Name, &Domain_Id);
    }
}

PluginEventManager::PluginEventManager(const PluginEventManager& other) = default;

PluginEventManager::PluginEventManager(PluginEventManager&& other) noexcept = default;

PluginEventManager& PluginEventManager::operator=(const PluginEventManager& other) = default;

PluginEventManager& PluginEventManager::operator=(PluginEventManager&& other) noexcept {
    // Exchanging the raw pointers keeps each count matched to one owner. The other object now
    // holds this one's former event manager and releases it when it is destroyed; self-assignment
    // changes nothing.
    std::swap(eventManager.ptr, other.eventManager.ptr);
    return *this;
}

PluginEventManager::~PluginEventManager() = default;

ZEL::ZELResult_24_8 PluginEventManager::getDomainID(std::string name, std::int64_t& id) {
    // On this early return id keeps the value the caller gave it, so the result has to be checked
    // before id is used.
    if (eventManager.isNull()) return noEventManager();
    ZEL::ZELResult_24_8 result;
    eventManager->getDomainID(result, std::move(name), &id);
    return result;
}

ZEL::ZELResult_24_8 PluginEventManager::createDomainID(std::string name, std::int64_t& id) {
    if (eventManager.isNull()) return noEventManager();
    ZEL::ZELResult_24_8 result;
    eventManager->createDomainID(result, std::move(name), &id);
    return result;
}

ZEL::ZELResult_24_8 PluginEventManager::addListener(std::int64_t& domain, const int& eventId,
                                                    ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    // The domain is a non-const reference but is only read here: listenIn takes it by value.
    return listenIn(eventManager, domain, oneEventType(eventId), listener);
}

ZEL::ZELResult_24_8 PluginEventManager::addListener(const int& eventId, ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    return listenIn(eventManager, Domain_Id, oneEventType(eventId), listener);
}

ZEL::ZELResult_24_8 PluginEventManager::addListener(const ZEL::Framework::EventFilter& filter,
                                                    ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    return listenIn(eventManager, Domain_Id, filter, listener);
}

ZEL::ZELResult_24_8 PluginEventManager::removeListener(std::int64_t& domain,
                                                       ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    ZEL::ZELResult_24_8 result;
    eventManager->removeListener(result, domain, listener);
    return result;
}

ZEL::ZELResult_24_8 PluginEventManager::removeListener(ListenerHandle listener) {
    // Delegating keeps the null check and the result handling in the overload that names its
    // domain.
    return removeListener(Domain_Id, std::move(listener));
}

ZEL::ZELResult_24_8 PluginEventManager::addChannelListener(const std::int64_t& channel,
                                                           ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    ZEL::ZELResult_24_8 result;
    eventManager->addChannelListener(result, channel, listener, kListenerMode);
    return result;
}

ZEL::ZELResult_24_8 PluginEventManager::addChannelListener(ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    {
        ZEL::ZELResult_24_8 creation;
        eventManager->createChannelID(creation, &Channel_Id);
    }
    // The result returned is that of the subscription. Channel_Id is shared and rewritten by each
    // such call, so a caller that needs an earlier channel again must have copied its id.
    return addChannelListener(Channel_Id, std::move(listener));
}

ZEL::ZELResult_24_8 PluginEventManager::fireEvent(std::int64_t& domain, const int& eventId,
                                                  const ZEL::ZELAny_24_8& data,
                                                  ListenerHandle listener) {
    if (eventManager.isNull()) return noEventManager();
    // The event is a local object that lives until the host call returns.
    const ZEL::Framework::ZELEvent event = makeEvent(domain, eventId, data);
    ZEL::ZELResult_24_8 result;
    eventManager->fireEvent(result, event, kFireMode, listener);
    return result;
}

ZEL::ZELResult_24_8 PluginEventManager::fireEvent(const int& eventId, const ZEL::ZELAny_24_8& data,
                                                  ListenerHandle listener) {
    return fireEvent(Domain_Id, eventId, data, std::move(listener));
}

ZEL::ZELResult_24_8 PluginEventManager::publishEvent(const int& eventId,
                                                     const ZEL::ZELAny_24_8& data) {
    return publishEvent(Domain_Id, eventId, data);
}

ZEL::ZELResult_24_8 PluginEventManager::publishEvent(const std::int64_t& domain, const int& eventId,
                                                     const ZEL::ZELAny_24_8& data) {
    if (eventManager.isNull()) return noEventManager();
    const ZEL::Framework::ZELEvent event = makeEvent(domain, eventId, data);
    ZEL::ZELResult_24_8 result;
    eventManager->publishEvent(result, event, kPublishMode);
    return result;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
