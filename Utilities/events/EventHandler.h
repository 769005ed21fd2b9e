// The process-wide dispatcher of host events to the plug-in's handlers, and host domain ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utilities/events/IZELEventHandler.h"
#include "ZEL/Framework/HandleEventStatus.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELEvent.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

class CriticalSection;

// Handlers are registered per domain id by plain pointer and never owned. Every add and remove
// holds the registry lock for its whole run, including the default listener's subscribe and
// unsubscribe calls into the host; handleEvent holds it only while it copies one domain's
// handlers and calls them without it.
//
// Failure policy: a thread that re-enters an add, remove or handleEvent while it holds the lock
// gets ImproperLockException, with nothing changed by the inner call. Exceptions from host calls
// and handlers reach the caller; the lock is released. The domain-id getters answer 0 when the
// host gives no id; getGUIChannelId lets a refused cast's ZEL::ZELSystemException_24 through.
class DROMLA_API EventHandler {
public:
    // The process-wide dispatcher, made on first use (safe when threads race to it); no
    // references are involved.
    static EventHandler* instance();

    // Frees the registry and the lock; unsubscribes nothing and calls no handler.
    ~EventHandler();
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // Registers the handler (not owned; a duplicate stays one entry) and has the default listener
    // subscribe the domain once. A null handler is ignored: nothing is registered or called.
    void addDomainEventHandler(std::int64_t domainId, IZELEventHandler* handler);
    // Unregisters the handler; the domain's last handler also unsubscribes the domain (its entry
    // stays when the host call throws). An unknown domain or handler changes and calls nothing.
    void removeDomainEventHandler(std::int64_t domainId, IZELEventHandler* handler);
    // Drops every handler of the domain and has the listener unsubscribe it (also without any).
    void removeDomainEventHandlers(std::int64_t domainId);
    // Unsubscribes every registered domain, in ascending id order, and empties the registry; a
    // host exception leaves registered just the domains not yet unsubscribed.
    void removeAllEventHandler();
    // Calls every handler of the event's domain (lowest address first) on this thread, without
    // the lock; Handled when at least one was called. A handler's exception ends the dispatch.
    ZEL::Framework::HandleEventStatus handleEvent(const ZEL::Framework::ZELEvent& event);
    // Writes the two stored viewport values (both always 0).
    void viewportSize(std::int32_t& first, std::int32_t& second);

    // Named registrations: each is addDomainEventHandler or removeDomainEventHandler with the id
    // of its named getter, asked of the host before the lock is taken.
    void addFilterChangeEventHandler(IZELEventHandler* handler);
    void removeFilterChangeEventHandler(IZELEventHandler* handler);
    void addGeomPluginEventHandler(IZELEventHandler* handler);
    void removeGeomPluginEventHandler(IZELEventHandler* handler);
    void addGeomPluginModelDisplayEventHandler(IZELEventHandler* handler);
    void removeGeomPluginModelDisplayEventHandler(IZELEventHandler* handler);
    void addGeomPluginODMEventHandler(IZELEventHandler* handler);
    void removeGeomPluginODMEventHandler(IZELEventHandler* handler);
    // The GUI channel id serves as the domain id.
    void addGuiEventHandler(IZELEventHandler* handler);
    void removeGuiEventHandler(IZELEventHandler* handler);
    void addMissionChangeEventHandler(IZELEventHandler* handler);
    void removeMissionChangeEventHandler(IZELEventHandler* handler);
    void addModeChangeEventHandler(IZELEventHandler* handler);
    // Exported under exactly this name.
    void removeModeChangeEventHander(IZELEventHandler* handler);
    void addModelPersistenceEventHandler(IZELEventHandler* handler);
    void removeModelPersistenceEventHandler(IZELEventHandler* handler);
    void addModelingPluginEventHandler(IZELEventHandler* handler);
    void removeModelingPluginEventHandler(IZELEventHandler* handler);
    void addMotionPluginEventHandler(IZELEventHandler* handler);
    void removeMotionPluginEventHandler(IZELEventHandler* handler);
    void addODMModeEventHandler(IZELEventHandler* handler);
    void removeODMModeEventHandler(IZELEventHandler* handler);
    void addPivotEventHandler(IZELEventHandler* handler);
    void removePivotEventHandler(IZELEventHandler* handler);
    void addPostPluginEventHandler(IZELEventHandler* handler);
    void removePostPluginEventHandler(IZELEventHandler* handler);
    void addProcessorEventHandler(IZELEventHandler* handler);
    void removeProcessorEventHandler(IZELEventHandler* handler);
    void addRestorePanelValueToDefaultEventHandler(IZELEventHandler* handler);
    void removeRestorePanelValueToDefaultEventHandler(IZELEventHandler* handler);
    void addSelectionEventHandler(IZELEventHandler* handler);
    void removeSelectionEventHandler(IZELEventHandler* handler);

    // Domain ids, asked of the host event manager on every call (a counted copy of the service
    // cache's handle for the call); 0 without an event manager or when the host gives no id.
    // Get, else create: a name the host does not know is created and its new id returned.
    static std::int64_t getDomainId(const std::string& domainName);
    // Lookup only: 0 for a domain the host does not know; nothing is created.
    static std::int64_t getEntityDomainId();
    static std::int64_t getFilterChangeDomainId();
    static std::int64_t getGeomDomainId();
    static std::int64_t getGeomModelDisplayDomainId();
    static std::int64_t getGeomODMDomainId();
    static std::int64_t getMissionsEventDomainId();
    static std::int64_t getModelPersistenceDomainId();
    static std::int64_t getModelingDomainId();
    static std::int64_t getModesDomainId();
    static std::int64_t getMotionDomainId();
    static std::int64_t getODMModeDomainId();
    static std::int64_t getPivotDomainId();
    static std::int64_t getPluginOptsDomainId();
    static std::int64_t getPostPluginDomainId();
    static std::int64_t getProcessorDomainId();
    static std::int64_t getRestorePanelValueToDefaultDomainId();
    static std::int64_t getSelectionDomainId();
    static std::int64_t getStudyManagerDomainId();
    static std::int64_t getUndoRedoDomainId();
    // The host GUI executive's event channel id; 0 without a GUI executive. A GUI executive
    // service without the GUI executive interface raises ZEL::ZELSystemException_24. Every handle
    // taken is released.
    static std::int64_t getGUIChannelId();

protected:
    // Only instance() makes one: empty registry, viewport values 0.
    EventHandler();

private:
    // One domain's handlers by address (the order of dispatch); a duplicate stays one entry. The
    // int32 list of a handler is kept but never filled; only handlers with an empty list are
    // dispatched to. Those are kept beside the map in one address-ordered run of a block, with
    // room on both sides, so that a change moves one pointer in or out by shifting the shorter
    // side, and a dispatch copies nothing but the pointers it calls.
    using HandlerMap = std::map<IZELEventHandler*, std::vector<std::int32_t>>;
    struct DomainHandlers {
        HandlerMap entries;
        std::vector<IZELEventHandler*> block;  // the dispatched handlers at [first, first + count)
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::int32_t m_viewportFirst = 0;
    std::int32_t m_viewportSecond = 0;
    // A domain entry exists only while it holds at least one handler.
    std::map<std::int64_t, DomainHandlers> m_registry;
    std::unique_ptr<CriticalSection> m_lock;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
