#include "Utilities/events/EventHandler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "Utilities/events/EventListener.h"
#include "Utilities/events/detail/CriticalSection.h"
#include "Utilities/events/detail/HandlerSnapshot.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EventManagerHandle = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;

// Chooses what follows a failed lookup: Create makes a second host call that creates the domain,
// GiveZero makes none and returns what the lookup left in the id.
enum class Missing { Create, GiveZero };

// Asks the host on every call, with a counted copy of the cache's handle held for the call.
std::int64_t domainIdOf(const std::string& domainName, Missing missing) {
    EventManagerHandle manager = orvo::kelda::appfw::Corvelle::eventManager_;
    if (manager.isNull()) return 0;
    // Zero up front, so a name for which neither host call writes an id comes back as 0.
    std::int64_t id = 0;
    ZEL::ZELResult_24_8 lookup;
    manager->getDomainID(lookup, domainName, &id);
    // Creation is tried only after a failed lookup, so a name the host knows keeps its id. The
    // creation reports into a result of its own and writes to the same id.
    if (missing == Missing::Create && !lookup.isOk()) {
        ZEL::ZELResult_24_8 creation;
        manager->createDomainID(creation, domainName, &id);
    }
    return id;
}

// May change the host: after a successful creation the domain exists, so a registration made early
// already has an id to go under.
std::int64_t getOrCreateDomainId(const std::string& domainName) {
    return domainIdOf(domainName, Missing::Create);
}

// Leaves the host as it is. The answer can change from 0 to a real id once the host knows the
// domain, so a 0 is not worth keeping.
std::int64_t lookUpDomainId(const std::string& domainName) {
    return domainIdOf(domainName, Missing::GiveZero);
}

// The smallest block a domain's targets get.
constexpr std::size_t kFirstBlock = 4;

// Where `handler` is, or would go, among a domain's address-ordered targets.
template <class Domain>
std::size_t positionOf(const Domain& domain, IZELEventHandler* handler) {
    IZELEventHandler* const* const begin = domain.block.data() + domain.first;
    return static_cast<std::size_t>(
        std::lower_bound(begin, begin + domain.count, handler, std::less<IZELEventHandler*>()) -
        begin);
}

// Makes sure one more target fits before anything changes: a full block is replaced by one twice
// its size, the targets in its middle. A failed allocation leaves the domain as it was.
template <class Domain>
void reserveTarget(Domain& domain) {
    if (domain.count < domain.block.size()) return;
    std::vector<IZELEventHandler*> grown(std::max(2 * domain.block.size(), kFirstBlock));
    const std::size_t first = (grown.size() - domain.count) / 2;
    std::copy_n(domain.block.data() + domain.first, domain.count, grown.data() + first);
    domain.block.swap(grown);
    domain.first = first;
}

// Places a target at its address's place, shifting the shorter side of the run into the room
// beside it; when that side has none, the run first moves so that both sides share the room.
// With the room reserved it moves pointers only, so it cannot fail.
template <class Domain>
void insertTarget(Domain& domain, IZELEventHandler* handler) {
    const std::size_t at = positionOf(domain, handler);
    const bool front = at < domain.count - at;
    const std::size_t room = domain.block.size() - domain.count;
    if (front ? domain.first == 0 : domain.first + domain.count == domain.block.size()) {
        const std::size_t first = front ? (room + 1) / 2 : room / 2;
        std::memmove(domain.block.data() + first, domain.block.data() + domain.first,
                     domain.count * sizeof(IZELEventHandler*));
        domain.first = first;
    }
    IZELEventHandler** const begin = domain.block.data() + domain.first;
    IZELEventHandler** const place = begin + at;
    if (front) {
        std::copy(begin, place, begin - 1);
        *(place - 1) = handler;
        --domain.first;
    } else {
        std::copy_backward(place, begin + domain.count, begin + domain.count + 1);
        *place = handler;
    }
    ++domain.count;
}

// Takes a target out, shifting the shorter side of the run over its place; nothing here
// allocates or throws.
template <class Domain>
void eraseTarget(Domain& domain, IZELEventHandler* handler) {
    const std::size_t at = positionOf(domain, handler);
    IZELEventHandler** const begin = domain.block.data() + domain.first;
    if (at == domain.count || begin[at] != handler) return;
    if (at < domain.count - at - 1) {
        std::copy_backward(begin, begin + at, begin + at + 1);
        ++domain.first;
    } else {
        std::copy(begin + at + 1, begin + domain.count, begin + at);
    }
    --domain.count;
}

// Adds a handler not yet in the domain, with an empty list, so it is also a target. Room for the
// target is made first: once the entry is in, placing the target cannot fail.
template <class Domain, class Position>
void insertHandler(Domain& domain, Position entry, IZELEventHandler* handler) {
    reserveTarget(domain);
    domain.entries.emplace_hint(entry, handler, std::vector<std::int32_t>());
    insertTarget(domain, handler);
}

// Removes a handler's entry, and its target when it has one; nothing here allocates or throws.
template <class Domain, class Position>
void eraseHandler(Domain& domain, Position entry) {
    if (entry->second.empty()) eraseTarget(domain, entry->first);
    domain.entries.erase(entry);
}

}  // namespace

// Constructor and destructor are defined in this file because the header only forward-declares
// CriticalSection, and unique_ptr needs the complete type to delete it.
EventHandler::EventHandler() : m_lock(std::make_unique<CriticalSection>()) {}

EventHandler::~EventHandler() = default;

// The object is a function-local static that lives until the static objects are destroyed at exit,
// so callers must not delete the pointer.
EventHandler* EventHandler::instance() {
    static EventHandler dispatcher;
    return &dispatcher;
}

void EventHandler::addDomainEventHandler(std::int64_t domainId, IZELEventHandler* handler) {
    // A null handler would be called at dispatch; nothing to register.
    if (handler == nullptr) return;
    CriticalSection::ScopedLock lock(*m_lock);
    const auto domain = m_registry.lower_bound(domainId);
    if (domain == m_registry.end() || domain->first != domainId) {
        // A domain's first handler: its entry is whole before it joins the registry, so a failed
        // allocation leaves no domain without handlers behind.
        DomainHandlers first;
        insertHandler(first, first.entries.end(), handler);
        m_registry.emplace_hint(domain, domainId, std::move(first));
    } else {
        HandlerMap& entries = domain->second.entries;
        const auto entry = entries.lower_bound(handler);
        if (entry == entries.end() || entry->first != handler)
            insertHandler(domain->second, entry, handler);
    }
    EventListener::getDefListener()->listenDomainEvent(domainId);
}

void EventHandler::removeDomainEventHandler(std::int64_t domainId, IZELEventHandler* handler) {
    CriticalSection::ScopedLock lock(*m_lock);
    auto domain = m_registry.find(domainId);
    if (domain == m_registry.end()) return;
    const auto entry = domain->second.entries.find(handler);
    if (entry == domain->second.entries.end()) return;
    eraseHandler(domain->second, entry);
    if (!domain->second.entries.empty()) return;
    // The entry goes only after the unsubscription: when that fails, the still subscribed domain
    // keeps its (empty) entry, so removeAllEventHandler unsubscribes it later.
    EventListener::getDefListener()->removeDomainListener(domainId);
    m_registry.erase(domain);
}

void EventHandler::removeDomainEventHandlers(std::int64_t domainId) {
    CriticalSection::ScopedLock lock(*m_lock);
    // The handlers go before the host call, unlike in removeDomainEventHandler, so no dispatch
    // begun later reaches them even when unsubscribing throws. The listener keeps the domain
    // marked in that case, and calling this method again repeats the host call.
    m_registry.erase(domainId);
    EventListener::getDefListener()->removeDomainListener(domainId);
}

void EventHandler::removeAllEventHandler() {
    CriticalSection::ScopedLock lock(*m_lock);
    // One domain at a time, so an exception leaves registered exactly what is still subscribed.
    while (!m_registry.empty()) {
        const std::int64_t domainId = m_registry.begin()->first;
        // With domains 3, 7 and 9, a failure at 7 leaves 7 and 9 registered, and another call
        // takes up at 7.
        EventListener::getDefListener()->removeDomainListener(domainId);
        m_registry.erase(m_registry.begin());
    }
}

ZEL::Framework::HandleEventStatus EventHandler::handleEvent(const ZEL::Framework::ZELEvent& event) {
    // Only the pointers that dispatch calls are copied, in address order, into one buffer that
    // needs no allocation for up to 64 handlers; the handlers then run without the lock.
    HandlerSnapshot handlers;
    {
        CriticalSection::ScopedLock lock(*m_lock);
        const auto domain = m_registry.find(event.domainId);
        if (domain != m_registry.end()) {
            IZELEventHandler* const* const first =
                domain->second.block.data() + domain->second.first;
            handlers.assign(first, first + domain->second.count);
        }
    }
    for (IZELEventHandler* handler : handlers) handler->handleEvent(event.domainId, event);
    return handlers.empty() ? ZEL::Framework::HandleEventStatus::NotHandled
                            : ZEL::Framework::HandleEventStatus::Handled;
}

void EventHandler::viewportSize(std::int32_t& first, std::int32_t& second) {
    first = m_viewportFirst;
    second = m_viewportSecond;
}

// The named pairs from here on differ only in their getter. A remove asks the host for the id
// again and finds the handler only if that id equals the one the add used.
void EventHandler::addFilterChangeEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getFilterChangeDomainId(), handler);
}
void EventHandler::removeFilterChangeEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getFilterChangeDomainId(), handler);
}
void EventHandler::addGeomPluginEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getGeomDomainId(), handler);
}
void EventHandler::removeGeomPluginEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getGeomDomainId(), handler);
}
void EventHandler::addGeomPluginModelDisplayEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getGeomModelDisplayDomainId(), handler);
}
void EventHandler::removeGeomPluginModelDisplayEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getGeomModelDisplayDomainId(), handler);
}
void EventHandler::addGeomPluginODMEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getGeomODMDomainId(), handler);
}
void EventHandler::removeGeomPluginODMEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getGeomODMDomainId(), handler);
}
// The GUI channel has no row of its own in the listener's table, so it is subscribed through the
// plain channel call, without a list of event types.
void EventHandler::addGuiEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getGUIChannelId(), handler);
}
void EventHandler::removeGuiEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getGUIChannelId(), handler);
}
void EventHandler::addMissionChangeEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getMissionsEventDomainId(), handler);
}
void EventHandler::removeMissionChangeEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getMissionsEventDomainId(), handler);
}
void EventHandler::addModeChangeEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getModesDomainId(), handler);
}
void EventHandler::removeModeChangeEventHander(IZELEventHandler* handler) {
    removeDomainEventHandler(getModesDomainId(), handler);
}
void EventHandler::addModelPersistenceEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getModelPersistenceDomainId(), handler);
}
void EventHandler::removeModelPersistenceEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getModelPersistenceDomainId(), handler);
}
void EventHandler::addModelingPluginEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getModelingDomainId(), handler);
}
void EventHandler::removeModelingPluginEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getModelingDomainId(), handler);
}
void EventHandler::addMotionPluginEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getMotionDomainId(), handler);
}
void EventHandler::removeMotionPluginEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getMotionDomainId(), handler);
}
void EventHandler::addODMModeEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getODMModeDomainId(), handler);
}
void EventHandler::removeODMModeEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getODMModeDomainId(), handler);
}
void EventHandler::addPivotEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getPivotDomainId(), handler);
}
void EventHandler::removePivotEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getPivotDomainId(), handler);
}
void EventHandler::addPostPluginEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getPostPluginDomainId(), handler);
}
void EventHandler::removePostPluginEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getPostPluginDomainId(), handler);
}
void EventHandler::addProcessorEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getProcessorDomainId(), handler);
}
void EventHandler::removeProcessorEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getProcessorDomainId(), handler);
}
void EventHandler::addRestorePanelValueToDefaultEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getRestorePanelValueToDefaultDomainId(), handler);
}
void EventHandler::removeRestorePanelValueToDefaultEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getRestorePanelValueToDefaultDomainId(), handler);
}
void EventHandler::addSelectionEventHandler(IZELEventHandler* handler) {
    addDomainEventHandler(getSelectionDomainId(), handler);
}
void EventHandler::removeSelectionEventHandler(IZELEventHandler* handler) {
    removeDomainEventHandler(getSelectionDomainId(), handler);
}

// Serves names that have no getter of their own. The id can go straight to addDomainEventHandler,
// where the listener treats it as a plain channel unless its table has a row for it.
std::int64_t EventHandler::getDomainId(const std::string& domainName) {
    return getOrCreateDomainId(domainName);
}

// This getter, the three geometry ones and the selection one only look up; the other getters that
// pass a name create an unknown domain. The strings are the keys shared with the host, so a
// changed letter addresses another domain.
std::int64_t EventHandler::getEntityDomainId() { return lookUpDomainId("orvo.kelda.appfw.Entity"); }
std::int64_t EventHandler::getFilterChangeDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.PickFilterEvent");
}
std::int64_t EventHandler::getGeomDomainId() { return lookUpDomainId("GeomPluginEventDomain"); }
std::int64_t EventHandler::getGeomModelDisplayDomainId() {
    return lookUpDomainId("orvo.kelda.plugin.geometry.ModelDisplayService");
}
std::int64_t EventHandler::getGeomODMDomainId() {
    return lookUpDomainId("Tarvex.Plugins.GeomPlugin.OnDisplayMenu");
}
std::int64_t EventHandler::getMissionsEventDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.Missions");
}
std::int64_t EventHandler::getModelPersistenceDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.ModelPersistence");
}
std::int64_t EventHandler::getModelingDomainId() {
    return getOrCreateDomainId("ORVO.Tarvex.Plugins.ModelingPlugin");
}
std::int64_t EventHandler::getModesDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.Modes");
}
std::int64_t EventHandler::getMotionDomainId() {
    return getOrCreateDomainId("orvo.kelda.plugin.motion");
}
std::int64_t EventHandler::getODMModeDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.PluginODMDomain");
}
std::int64_t EventHandler::getPivotDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.PivotDataFW");
}
// No named add or remove uses this id, so handlers for it register through addDomainEventHandler;
// the listener's table does have a row for it.
std::int64_t EventHandler::getPluginOptsDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.PluginOptionsEvents");
}
std::int64_t EventHandler::getPostPluginDomainId() {
    return getOrCreateDomainId("ORVO.PostPluginDomain");
}
std::int64_t EventHandler::getProcessorDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.CmdProcessor");
}
std::int64_t EventHandler::getRestorePanelValueToDefaultDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.RestorePanelValueToDefaultDomainName");
}
std::int64_t EventHandler::getSelectionDomainId() {
    return lookUpDomainId("orvo.kelda.appfw.SelectionManagerEvent");
}
// Has no row in the listener's table, so a handler added under this id is subscribed as a plain
// channel.
std::int64_t EventHandler::getStudyManagerDomainId() {
    return getOrCreateDomainId("ORVO.Plugins.ModelingPlugin.StudyManager");
}
std::int64_t EventHandler::getUndoRedoDomainId() {
    return getOrCreateDomainId("orvo.kelda.appfw.UndoRedoFWEvent");
}

// Asks a service instead of the event manager, so no domain name is involved and nothing is
// created.
std::int64_t EventHandler::getGUIChannelId() {
    ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELIGuiExecutiveInterface> executive;
    executive = ServiceHelper::getGuiExeutive();  // the service handle is released after the cast
    if (executive.isNull()) return 0;
    return executive->getGUIChannelId();
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
