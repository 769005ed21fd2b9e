#include "Utilities/events/EventListener.h"

#include <set>
#include <utility>

#include "Utilities/events/EventHandler.h"
#include "ZEL/Framework/EventFilter.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIService.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EventManagerHandle = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;

// The object behind this service name becomes the listener handed to the host.
constexpr const char* kInitializerServiceName = "orvo.kelda.plugin.dromla.DromlaPluginInitializer";
// Mode for ids without a table row; the rows bring their own, 2 or 3.
constexpr std::int32_t kChannelMode = 2;

// The lookup's temporaries: the service handle, its cast to an event listener (null when there
// is no service access, no such service, or the service is no event listener) and the result.
struct InitializerLookup {
    // Members are destroyed in reverse order: the listener handle goes first, then the service,
    // then the result.
    ZEL::ZELResult_24_8 result;
    ZEL::ZELIService service;
    EventListener::ListenerHandle listener;

    InitializerLookup() {
        ZEL::Framework::ZELIServiceAccess* access = orvo::kelda::appfw::Corvelle::zelServiceAccess_;
        if (access == nullptr) return;
        // The result is not consulted; a service that was not found shows as a null listener after
        // the cast.
        service = access->getService(result, kInitializerServiceName);
        listener.castFrom(service.ptr, false);
    }
};

// Has `subscribe` make the host call for an id not marked yet, with a counted copy of the
// service cache's event manager (nothing without one), and marks the id when the call was made
// with a listener. The mark's node is allocated before the call: once the host holds the
// subscription, marking it cannot fail, so the next listen call cannot subscribe the id again.
// An exception from the host call leaves the marks as they were.
template <class Subscribe>
void subscribeOnce(std::set<std::int64_t>& subscribed, std::int64_t id,
                   const EventListener::ListenerHandle& listener, const Subscribe& subscribe) {
    if (subscribed.count(id) != 0) return;
    EventManagerHandle manager = orvo::kelda::appfw::Corvelle::eventManager_;
    if (manager.isNull()) return;
    std::set<std::int64_t> room{id};
    std::set<std::int64_t>::node_type mark = room.extract(room.begin());
    ZEL::ZELResult_24_8 result;
    subscribe(*manager.get(), result);
    if (!listener.isNull()) subscribed.insert(std::move(mark));
}

}  // namespace

EventListener::EventListener(const ListenerHandle& listener) : m_listener(listener) {}

// Copies member by member without a subscribe call, so a copy adds no subscription in the host.
EventListener::EventListener(const EventListener& other) = default;

EventListener& EventListener::operator=(const EventListener& other) = default;

// Unsubscribes nothing; removeAllListener has to run before if the subscriptions are to end with
// the object.
EventListener::~EventListener() = default;

// The service is looked up on every call, but the static takes its listener from the first; later
// lookups only fill in one that is still null. A listener once found is kept, so a removal hands
// the host the same one that was subscribed.
EventListener* EventListener::getDefListener() {
    // Held until the table is refreshed, then released with the result.
    const InitializerLookup found;
    static EventListener defaultListener(found.listener);
    // A listener missing at an earlier call is asked for again: without it no event would come.
    if (defaultListener.m_listener.isNull()) defaultListener.m_listener = found.listener;
    // Repeated on every call, because a lookup-only getter answers 0 until the host knows the
    // domain; its row appears with the first call after that.
    defaultListener.initialize();
    return &defaultListener;
}

void EventListener::initialize() {
    struct Row {
        std::int64_t (*domainId)();
        ListenMember member;
    };
    // Pairs a getter with the member that subscribes its domain. A further domain with its own
    // event types needs such a member and a row here.
    static const Row rows[] = {
        {&EventHandler::getSelectionDomainId, &EventListener::listenSelectionEvent},
        {&EventHandler::getMotionDomainId, &EventListener::listenMotionPluginEvent},
        {&EventHandler::getModelingDomainId, &EventListener::listenModelingPluginEvent},
        {&EventHandler::getEntityDomainId, &EventListener::listenEntityDomainEvent},
        {&EventHandler::getUndoRedoDomainId, &EventListener::listenUndoRedoEvent},
        {&EventHandler::getPivotDomainId, &EventListener::listenPivotDomainEvent},
        {&EventHandler::getModesDomainId, &EventListener::listenModesDomainEvent},
        {&EventHandler::getFilterChangeDomainId, &EventListener::listenFilterDomainEvent},
        {&EventHandler::getModelPersistenceDomainId,
         &EventListener::listenModelPersistenceDomainEvent},
        {&EventHandler::getPluginOptsDomainId, &EventListener::listenPluginOptsDomainEvent},
        {&EventHandler::getPostPluginDomainId, &EventListener::listenPostPluginDomainEvent},
        {&EventHandler::getProcessorDomainId, &EventListener::listenProcessorDomainEvent},
        {&EventHandler::getGeomDomainId, &EventListener::listenGeomPluginEvent},
        {&EventHandler::getGeomODMDomainId, &EventListener::listenGeomPluginODMEvent},
        {&EventHandler::getGeomModelDisplayDomainId,
         &EventListener::listenGeomPluginModelDisplayEvent},
        {&EventHandler::getODMModeDomainId, &EventListener::listenODMModeDomainEvent},
        {&EventHandler::getRestorePanelValueToDefaultDomainId,
         &EventListener::listenRestorePanelValueToDefaultDomainEvent},
        {&EventHandler::getMissionsEventDomainId, &EventListener::listenMissionChangeDomainEvent},
    };
    // Asks the host for all 18 ids. Rows whose getter gives 0 overwrite one another under key 0,
    // so the single erase below removes them together. Rows from earlier calls stay.
    for (const Row& row : rows) m_listenTable[row.domainId()] = row.member;
    // A domain the host did not know came back as 0 and must not claim channel 0.
    m_listenTable.erase(0);
}

void EventListener::listenDomainEvent(std::int64_t id) {
    auto row = m_listenTable.find(id);
    if (row != m_listenTable.end()) {
        (this->*(row->second))(id);
        return;
    }
    subscribeOnce(
        m_subscribed, id, m_listener,
        [&](ZEL::Framework::ZELIEventManagerInterface& manager, ZEL::ZELResult_24_8& result) {
            manager.addChannelListener(result, id, m_listener, kChannelMode);
        });
}

void EventListener::removeDomainListener(std::int64_t id) {
    // Without a mark there is no subscription of this object to undo, so the host is not asked.
    if (m_subscribed.count(id) == 0) return;
    EventManagerHandle manager = orvo::kelda::appfw::Corvelle::eventManager_;
    // The mark stays when there is no event manager, so a later call can still unsubscribe.
    if (manager.isNull()) return;
    ZEL::ZELResult_24_8 result;
    manager->removeListener(result, id, m_listener);
    // Comes after the host call: if that throws, the id remains marked and can be removed later.
    m_subscribed.erase(id);
}

void EventListener::removeAllListener() {
    EventManagerHandle manager = orvo::kelda::appfw::Corvelle::eventManager_;
    if (manager.isNull()) return;
    // Unmarked one by one, so an exception leaves marked exactly what was not unsubscribed.
    while (!m_subscribed.empty()) {
        ZEL::ZELResult_24_8 result;
        manager->removeListener(result, *m_subscribed.begin(), m_listener);
        m_subscribed.erase(m_subscribed.begin());
    }
}

void EventListener::listenRow(std::int64_t domainId, std::initializer_list<std::int32_t> eventTypes,
                              std::int32_t mode) {
    subscribeOnce(
        m_subscribed, domainId, m_listener,
        [&](ZEL::Framework::ZELIEventManagerInterface& manager, ZEL::ZELResult_24_8& result) {
            ZEL::Framework::EventFilter types;
            for (std::int32_t type : eventTypes) types.push_back(type);
            manager.addListener(result, domainId, m_listener, mode, types);
        });
}

// The listen methods from here on ignore their argument and ask the getter again, so listenRow
// marks the getter's answer. That has to equal the id the caller passed, or a later
// removeDomainListener with that id finds no mark.
void EventListener::listenSelectionEvent(std::int64_t) {
    listenRow(EventHandler::getSelectionDomainId(), {1, 2}, 2);
}
void EventListener::listenMotionPluginEvent(std::int64_t) {
    listenRow(EventHandler::getMotionDomainId(), {1, 2}, 2);
}
// Names no event types, so an empty filter goes to addListener; this is still not the channel
// call.
void EventListener::listenModelingPluginEvent(std::int64_t) {
    listenRow(EventHandler::getModelingDomainId(), {}, 2);
}
void EventListener::listenEntityDomainEvent(std::int64_t) {
    listenRow(EventHandler::getEntityDomainId(), {1, 3, 2, 9, 10, 15}, 2);
}
void EventListener::listenUndoRedoEvent(std::int64_t) {
    listenRow(EventHandler::getUndoRedoDomainId(), {2, 3, 5, 6}, 2);
}
// This method and the four after it pass mode 3; the other rows pass 2.
void EventListener::listenPivotDomainEvent(std::int64_t) {
    listenRow(EventHandler::getPivotDomainId(), {1001, 1002, 1003, 1004, 1006, 3002}, 3);
}
void EventListener::listenModesDomainEvent(std::int64_t) {
    listenRow(EventHandler::getModesDomainId(), {1, 2}, 3);
}
void EventListener::listenFilterDomainEvent(std::int64_t) {
    listenRow(EventHandler::getFilterChangeDomainId(), {1000}, 3);
}
// The types enter the filter in the order written, 30 before 21.
void EventListener::listenModelPersistenceDomainEvent(std::int64_t) {
    listenRow(EventHandler::getModelPersistenceDomainId(), {1, 5, 20, 30, 21}, 3);
}
void EventListener::listenPluginOptsDomainEvent(std::int64_t) {
    listenRow(EventHandler::getPluginOptsDomainId(), {300, 400}, 3);
}
void EventListener::listenPostPluginDomainEvent(std::int64_t) {
    listenRow(EventHandler::getPostPluginDomainId(), {4001, 4002, 4003, 4004, 4005}, 2);
}
void EventListener::listenProcessorDomainEvent(std::int64_t) {
    listenRow(EventHandler::getProcessorDomainId(), {4, 5}, 2);
}
// The geometry getters create nothing, so the table leads to these three methods only after the
// host has come to know their domains.
void EventListener::listenGeomPluginEvent(std::int64_t) {
    listenRow(EventHandler::getGeomDomainId(), {115}, 2);
}
void EventListener::listenGeomPluginODMEvent(std::int64_t) {
    listenRow(EventHandler::getGeomODMDomainId(), {1001}, 2);
}
void EventListener::listenGeomPluginModelDisplayEvent(std::int64_t) {
    listenRow(EventHandler::getGeomModelDisplayDomainId(), {100}, 2);
}
void EventListener::listenODMModeDomainEvent(std::int64_t) {
    listenRow(EventHandler::getODMModeDomainId(), {1, 2}, 2);
}
void EventListener::listenRestorePanelValueToDefaultDomainEvent(std::int64_t) {
    listenRow(EventHandler::getRestorePanelValueToDefaultDomainId(), {1}, 2);
}
void EventListener::listenMissionChangeDomainEvent(std::int64_t) {
    listenRow(EventHandler::getMissionsEventDomainId(), {1}, 2);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
