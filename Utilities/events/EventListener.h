// Subscriptions of one host event listener to host event domains and channels.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>

#include "ZEL/Framework/ZELIEventListenerInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

class EventHandler;

// Subscribes its listener to each id once and remembers it, so it can be unsubscribed: the
// domains of the listen table with their own event types and mode, any other id as a channel
// (mode 2). Every host call goes to a counted copy of the service cache's event manager, taken
// for the call; without one nothing is called and nothing is marked. Host results are not
// examined. An id is marked subscribed only after a subscribe call made with a listener, so a
// later listen call retries one made while the listener was still missing.
//
// Failure policy: exceptions from host calls reach the caller with the id's mark unchanged. The
// room for a mark is made before the subscribe call, so an allocation failure is raised before
// the host is asked and never leaves the host with a subscription that is not marked.
// No lock: callers serialise their use (the dispatcher does so under its registry lock).
class DROMLA_API EventListener {
public:
    using ListenerHandle = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventListenerInterface>;

    // Takes a counted reference to the listener (null allowed); empty bookkeeping.
    explicit EventListener(const ListenerHandle& listener);
    // Shares the listener (one more reference) and copies the bookkeeping.
    EventListener(const EventListener& other);
    // Re-points the listener (the old reference released, the new one counted; nothing when
    // both hold the same object) and copies the other's bookkeeping.
    EventListener& operator=(const EventListener& other);
    // Releases the listener reference; unsubscribes nothing.
    ~EventListener();

    // Runs the listen member of the id's table row, or else subscribes the id once as a channel.
    void listenDomainEvent(std::int64_t id);
    // Unsubscribes a subscribed id and unmarks it; an id never subscribed calls nothing.
    void removeDomainListener(std::int64_t id);
    // Unsubscribes every marked id in ascending order and unmarks them.
    void removeAllListener();

    // Listen members: each subscribes its own domain (the argument is not used) once, with the
    // event types and mode of its row.
    void listenSelectionEvent(std::int64_t unused);
    void listenMotionPluginEvent(std::int64_t unused);
    void listenModelingPluginEvent(std::int64_t unused);
    void listenEntityDomainEvent(std::int64_t unused);
    void listenUndoRedoEvent(std::int64_t unused);
    void listenPivotDomainEvent(std::int64_t unused);
    void listenModesDomainEvent(std::int64_t unused);
    void listenFilterDomainEvent(std::int64_t unused);
    void listenModelPersistenceDomainEvent(std::int64_t unused);
    void listenPluginOptsDomainEvent(std::int64_t unused);
    void listenPostPluginDomainEvent(std::int64_t unused);
    void listenProcessorDomainEvent(std::int64_t unused);
    void listenGeomPluginEvent(std::int64_t unused);
    void listenGeomPluginODMEvent(std::int64_t unused);
    void listenGeomPluginModelDisplayEvent(std::int64_t unused);
    void listenODMModeDomainEvent(std::int64_t unused);
    void listenRestorePanelValueToDefaultDomainEvent(std::int64_t unused);
    void listenMissionChangeDomainEvent(std::int64_t unused);

protected:
    // Asks the host for the ids of the eighteen table domains and (re)writes their rows; an id
    // of 0 keeps no row.
    void initialize();

private:
    friend class EventHandler;

    using ListenMember = void (EventListener::*)(std::int64_t);

    // The default instance, whose listener is the plug-in's initializer service. It is asked of
    // the host's service access on every call; a listener found once is kept for the process,
    // and while none was found the next call tries again. Refreshes the listen table.
    static EventListener* getDefListener();

    void listenRow(std::int64_t domainId, std::initializer_list<std::int32_t> eventTypes,
                   std::int32_t mode);

    ListenerHandle m_listener;
    std::set<std::int64_t> m_subscribed;
    std::map<std::int64_t, ListenMember> m_listenTable;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
