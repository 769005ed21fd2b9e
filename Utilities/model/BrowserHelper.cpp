/*
 * Publishes events about added, updated and removed browser nodes to the host event manager, in
 * the domain of the tab that an entity's type maps to, or else of the instance's own tab. Most
 * operations go through publishAbout, which settles the event manager, tab and domain and lets a
 * callback write the payload; addParts builds its event itself. Operations that also change an
 * entity's parent or attributes do so before they publish. The type map and the domain ids are
 * static and shared by all instances without a lock, so callers must serialise their use. Where a
 * needed host service is missing, the event is not published and no error is reported.
 */
#include "Utilities/model/BrowserHelper.h"

#include "Utilities/model/CmdInvoker.h"
#include "Utilities/model/EntConvert.h"
#include "Utilities/model/detail/BrowserPayloads.h"
#include "Utilities/runtime/DataBunch.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/PersistenceFW/CAEData/IAssemblyInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IModelInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELEvent.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ISelectionManagerInterface.h"
#include "orvo/kelda/appfw/IURCommandInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using EventManager = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface>;
using ConstList =
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;
using List = ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>;
using MBTab = BrowserHelper::MBTab;
using ZEL::PersistenceFW::CAEData::EntityReference;

// Browser event ids, the host browser's own.
constexpr std::int32_t kNodeAdded = 1;
constexpr std::int32_t kNodeUpdated = 2;
constexpr std::int32_t kNodeRemoved = 3;
// Adding and removing several nodes have ids of their own, while updateNodes uses the single-node
// id 2 with a list as payload.
constexpr std::int32_t kNodesAdded = 9;
constexpr std::int32_t kNodesRemoved = 10;

// The event domain of the two tabs that have one; null for the others.
const char* domainKeyOf(MBTab tab) {
    switch (tab) {
        case MBTab::Model:
            return "orvo.kelda.appfw.Entity";
        case MBTab::Study:
            return "ORVO.Plugins.ModelingPlugin.StudyManager";
        default:
            return nullptr;
    }
}

// The view `showTab` switches to; null for a tab without one.
const char* viewIdOf(MBTab tab) {
    // More tabs have a view than an event domain: AnalysisReadiness has one here but gets null
    // from domainKeyOf.
    switch (tab) {
        case MBTab::Model:
            return "ShellPlugin.ModelView";
        case MBTab::Study:
            return "ModelingPlugin.StudyView";
        case MBTab::AnalysisReadiness:
            return "ModelingPlugin.PivotDataContext.AnalysisReadiness.Itemization";
        case MBTab::OffendingObject:
            return "ModelingPlugin.PivotDataContext.AR2.OffendingObject";
        default:
            return nullptr;
    }
}

// The host's id of the tab's domain, starting from 0 so that a failed lookup gives 0.
std::int64_t lookUpDomainId(ZEL::Framework::ZELIEventManagerInterface& events, MBTab tab) {
    // The tab must have a domain key, since a null key would go to the host unchecked; domainId
    // tests for that first, and initialize asks only for Model and Study.
    std::int64_t id = 0;
    ZEL::ZELResult_24_8 lookup;
    events.getDomainID(lookup, domainKeyOf(tab), &id);
    return id;
}

// Completes the event with its id and sends it, so domain and payload must already be set. Mode 0
// is the publish mode that PluginEventManager uses as well.
void publish(ZEL::Framework::ZELIEventManagerInterface& events, std::int32_t eventId,
             ZEL::Framework::ZELEvent& event) {
    event.eventId = eventId;
    ZEL::ZELResult_24_8 published;
    events.publishEvent(published, event, 0);
}

// The read-only reference list of the entities, through the root manager's entity list; null
// when the host makes no entity list or no read-only list of it.
ConstList constListOf(const appfw::IEntities& entities) {
    ConstList list;
    const EntConvert::EntityListHandle entityList = EntConvert().toEntList(entities);
    if (entityList) entityList->getConstList(list);
    return list;
}

// The read-only view of a host list; throws when the list has none.
ConstList viewOf(const List& list) {
    ConstList view;
    view = list;
    return view;
}

// The selection manager's new reference list; null without one.
List selectionList(appfw::ISelectionManagerInterface& selection) {
    List list;
    selection.createEntityReferenceList(list);
    return list;
}

ZEL::ZELSmartPointer<appfw::ISelectionManagerInterface> selectionManager() {
    ZEL::ZELSmartPointer<appfw::ISelectionManagerInterface> selection;
    selection = ServiceHelper::getSelectionManager();
    return selection;
}

// The entity's own reference; the entity must not be null.
EntityReference referenceOf(const BrowserHelper::Entity& entity) {
    EntityReference reference;
    entity->getEntityReference(reference);
    return reference;
}

// The payload writer of the events that carry the node itself (a null node: a null pointer).
auto nodePayload(const BrowserHelper::Entity& node) {
    // The callback refers to the caller's node instead of copying the handle, so it must not
    // outlive that node. This holds because publishAbout runs it before returning. It answers true
    // even for a null node, so the event is still sent.
    return [&node](ZEL::ZELAny_24_8& data) {
        marshalEntityPointer(data, node.ptr);
        return true;
    };
}

// One element {name, value} of a parameter list.
appfw::CmdParameters oneParameter(const std::string& name, const ZEL::ZELAny_24_8& value) {
    appfw::CmdParameters parameters;
    parameters.push_back(appfw::CmdParameter{name, value});
    return parameters;
}

}  // namespace

// Entity type name to browser tab. A type that is not listed falls back to the tab of the instance
// that is asked.
std::map<icu::UnicodeString, BrowserHelper::MBTab> BrowserHelper::m_typename2mbtab;
// Tab to host domain id, filled by initialize for Model and Study and by domainId for other tabs
// on first use. A stored 0 counts as an entry too and is not looked up again.
std::map<BrowserHelper::MBTab, std::int64_t> BrowserHelper::m_tabDomainIds;

BrowserHelper::BrowserHelper() : tab(MBTab::Model) { initialize(); }

BrowserHelper::BrowserHelper(MBTab browserTab) : tab(browserTab) { initialize(); }

BrowserHelper::BrowserHelper(const BrowserHelper& other) = default;

BrowserHelper& BrowserHelper::operator=(const BrowserHelper& other) = default;

BrowserHelper::~BrowserHelper() = default;

void BrowserHelper::initialize() {
    // Both types lead to Study, so a helper made for the Model tab still publishes them in the
    // Study domain.
    if (m_typename2mbtab.empty()) {
        m_typename2mbtab[u"Simulation.Dromla.MeshlessDromlaStudy"] = MBTab::Study;
        m_typename2mbtab[u"Simulation.Dromla.MeshlessDromlaScenario"] = MBTab::Study;
    }
    // Each entry on its own: another tab put in by a node operation must not keep the Model and
    // Study domains from being asked for, and an id once stored is kept.
    const bool haveModel = m_tabDomainIds.count(MBTab::Model) != 0;
    const bool haveStudy = m_tabDomainIds.count(MBTab::Study) != 0;
    if (haveModel && haveStudy) return;
    const EventManager events = appfw::Corvelle::eventManager_;
    // Nothing is stored without an event manager, so the next construction tries again.
    if (!events) return;
    if (!haveModel) m_tabDomainIds[MBTab::Model] = lookUpDomainId(*events.get(), MBTab::Model);
    if (!haveStudy) m_tabDomainIds[MBTab::Study] = lookUpDomainId(*events.get(), MBTab::Study);
}

std::int64_t BrowserHelper::domainId(MBTab tab, ZEL::Framework::ZELIEventManagerInterface& events) {
    auto found = m_tabDomainIds.find(tab);
    if (found != m_tabDomainIds.end()) return found->second;
    // A tab without a domain key, such as AnalysisReadiness, gets id 0 without a host call. The id
    // is stored either way, so the next call for that tab ends at the search above.
    const std::int64_t id = domainKeyOf(tab) != nullptr ? lookUpDomainId(events, tab) : 0;
    m_tabDomainIds.emplace(tab, id);
    return id;
}

BrowserHelper::MBTab BrowserHelper::getMBTab(const Entity& entity) {
    // A null entity has no type name to look up, so the instance's own tab decides.
    if (!entity) return tab;
    return getMBTab(entity->getTypeName());
}

BrowserHelper::MBTab BrowserHelper::getMBTab(const icu::UnicodeString& typeName) {
    auto found = m_typename2mbtab.find(typeName);
    return found == m_typename2mbtab.end() ? tab : found->second;
}

// Common path of the node events. The target only selects the tab and so the domain; what the
// event carries is up to writePayload, which runs at most once and before this returns. The local
// handle holds the event manager for the whole call, so it is still there when the event is sent
// after the payload was written.
template <class WritePayload>
void BrowserHelper::publishAbout(const Entity& target, std::int32_t eventId,
                                 WritePayload&& writePayload) {
    const EventManager events = appfw::Corvelle::eventManager_;
    if (!events) return;
    const MBTab targetTab = getMBTab(target);
    // This tests the tab found for the target, not the instance's own. A helper made with None
    // still publishes a MeshlessDromlaStudy, because the type map gives Study, and drops entities
    // of unlisted types.
    if (targetTab == MBTab::None) return;
    ZEL::Framework::ZELEvent event;
    event.domainId = domainId(targetTab, *events.get());
    // A writer answers false when it could not get the list it needs; the event is then dropped
    // instead of going out without its nodes.
    if (!writePayload(event.data)) return;
    publish(*events.get(), eventId, event);
}

void BrowserHelper::addNode(const Entity& node) {
    publishAbout(node, kNodeAdded, nodePayload(node));
}

void BrowserHelper::updateNode(const Entity& node) {
    // Unlike addNode and removeNode, which pass a null node on as a null pointer, an update
    // without a node is not published.
    if (!node) return;
    publishAbout(node, kNodeUpdated, nodePayload(node));
}

void BrowserHelper::removeNode(const Entity& node) {
    publishAbout(node, kNodeRemoved, nodePayload(node));
}

// Sends the same event id as addNode with another payload: a record of the node's reference and
// one parameter named Insert, instead of the node pointer. The null check is required because
// referenceOf dereferences the node.
void BrowserHelper::insertNode(const Entity& node) {
    if (!node) return;
    publishAbout(node, kNodeAdded, [&node](ZEL::ZELAny_24_8& data) {
        marshalNodeInsertRecord(data,
                                NodeInsertRecord{referenceOf(node), oneParameter("Insert", {})});
        return true;
    });
}

// Sends one event for the whole list, and the first entity alone chooses the tab. If the first is
// a MeshlessDromlaStudy and the second has an unlisted type, both go to the Study domain, so
// callers should group entities by tab.
void BrowserHelper::addNodes(const appfw::IEntities& entities) {
    if (entities.empty()) return;
    publishAbout(entities[0], kNodesAdded, [&entities](ZEL::ZELAny_24_8& data) {
        const NodeRecord record{constListOf(entities), {}};
        if (!record.entities) return false;
        marshalNodeRecord(data, record);
        return true;
    });
}

void BrowserHelper::updateNodes(const appfw::IEntities& entities) {
    if (entities.empty()) return;
    publishAbout(entities[0], kNodeUpdated, [&entities](ZEL::ZELAny_24_8& data) {
        // Here the entities fill the first field, and the parameters and the last list stay empty.
        // Attribute updates do the reverse: publishAttribute receives a new list with nothing
        // appended for the first field and the entities for the last.
        const NodeUpdateRecord record{constListOf(entities), {}, {}};
        if (!record.nodes) return false;
        marshalNodeUpdateRecord(data, record);
        return true;
    });
}

void BrowserHelper::removeNodes(const appfw::IEntities& entities) {
    if (entities.empty()) return;
    publishAbout(entities[0], kNodesRemoved, [&entities](ZEL::ZELAny_24_8& data) {
        // The record takes the entities themselves, not a host-made reference list, so there is no
        // list that could be missing and the writer has no reason to answer false.
        marshalNodeRemoveRecord(data, NodeRemoveRecord{entities, {}, 0});
        return true;
    });
}

// Announces the entities as parts, in the Model domain whatever their types or this helper's tab;
// that fixed domain is why it does not use publishAbout. The entities go into a list from the
// reference list factory, and the event also names a command and its context.
void BrowserHelper::addParts(const appfw::IEntities& entities) {
    if (entities.empty()) return;
    const EventManager events = appfw::Corvelle::eventManager_;
    if (!events) return;
    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface>
        factory = appfw::Corvelle::entRefListFactory_;
    if (!factory) return;
    List list;
    factory->createList(list);
    if (!list) return;
    for (const Entity& entity : entities) {
        // Null entities are left out because referenceOf would dereference them: three entities
        // with one null among them give a list of two references.
        if (entity) list->append(referenceOf(entity));
    }

    NodeRecord record;
    record.properties.reserve(2);
    record.properties.push_back(
        appfw::CmdParameter{"commandName", ZEL::makeStringAny("CreatePartCommand")});
    record.properties.push_back(appfw::CmdParameter{"commandContext", commandContextValue(0)});
    // This can throw, and it runs before the event is built, so in that case nothing is published.
    record.entities = viewOf(list);
    ZEL::Framework::ZELEvent event;
    event.domainId = domainId(MBTab::Model, *events.get());
    marshalNodeRecord(event.data, record);
    publish(*events.get(), kNodesAdded, event);
}

// Links the node into the tree first and publishes last, so a receiver of the event finds the
// parent already set. With a parent, the node is added as its child under the node's own name and
// then pointed back at it.
void BrowserHelper::addNode(const Entity& node, const Entity& parent) {
    if (!node) return;
    if (parent) {
        icu::UnicodeString name;
        node->getName(name);
        ZEL::ZELResult_24_8 added;
        parent->addChild(added, node, name);
    }
    ZEL::ZELResult_24_8 linked;
    // Also runs for a null parent, which passes the null on to the node; addToViewport relies on
    // this to place an entity without a parent.
    node->setParent(linked, parent);
    addNode(node);
}

// For a tab other than Model, or when no root is found, getRootEntity gives null and the node is
// added without a parent.
void BrowserHelper::addNodeToRoot(const Entity& node) { addNode(node, getRootEntity()); }

void BrowserHelper::addToViewport(const Entity& entity) {
    // The temporary helper makes Model the fallback tab; an entity whose type is in the type map
    // is still published in the Study domain.
    BrowserHelper(MBTab::Model).addNode(entity, Entity());
}

// Goes from the current model to its root assembly, takes the assembly's reference and has the
// root manager turn that into an entity. The result is null when a step on the way yields nothing,
// so callers must expect null.
BrowserHelper::Entity BrowserHelper::getRootEntity() {
    Entity root;
    if (tab != MBTab::Model) return root;
    const auto model = ServiceHelper::getCurrentModel();
    if (!model) return root;
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IAssemblyInterface> assembly;
    ZEL::ZELResult_24_8 found;
    model->getRootAssembly(found, assembly);
    if (!assembly) return root;
    EntityReference reference;
    ZEL::ZELResult_24_8 referenced;
    assembly->getEntityReference(referenced, reference);
    const ZEL::ZELSmartPointer<appfw::IRootManagerInterface> roots = appfw::Corvelle::rootManager_;
    if (!roots) return root;
    roots->getEntity(root, reference);
    return root;
}

// Moves the node in two steps: it sets the parent link, then writes the new parent's reference as
// the attribute "parent", which also publishes the update. A null parent is refused here, unlike
// in addNode, because referenceOf needs an entity.
void BrowserHelper::reparentNode(const Entity& node, const Entity& newParent) {
    if (!node || !newParent) return;
    ZEL::ZELResult_24_8 linked;
    node->setParent(linked, newParent);
    ZEL::ZELAny_24_8 value;
    marshalFourFieldRecord(value, referenceOf(newParent));
    updateAttribute(node, "parent", value, true);
}

void BrowserHelper::publishAttribute(const Entity& target, const List& nodes,
                                     const std::string& name, const ZEL::ZELAny_24_8& value,
                                     const List& attributeNodes) {
    // Both lists must be non-null, which the two callers check before coming here. Capturing by
    // reference is enough because publishAbout runs the writer before it returns.
    publishAbout(target, kNodeUpdated, [&](ZEL::ZELAny_24_8& data) {
        marshalNodeUpdateRecord(data, NodeUpdateRecord{viewOf(nodes), oneParameter(name, value),
                                                       viewOf(attributeNodes)});
        return true;
    });
}

void BrowserHelper::updateAttribute(const Entity& entity, const std::string& name,
                                    const ZEL::ZELAny_24_8& value, bool apply) {
    if (!entity || name.empty()) return;
    // The attribute is written before the host services are checked, so the new value stands even
    // when no event can be sent. With apply false the entity is left as it is and only the event
    // goes out.
    if (apply) {
        ZEL::ZELResult_24_8 written;
        ZEL::ZELSmartPointer<appfw::IURCommandInterface> undo;
        entity->setAttribute(written, name, value, undo);
    }
    // publishAbout would stop without an event manager anyway; testing here avoids creating two
    // lists for nothing.
    if (!appfw::Corvelle::eventManager_) return;
    const auto selection = selectionManager();
    if (!selection) return;
    const List nodes = selectionList(*selection.get());
    const List attributeNodes = selectionList(*selection.get());
    if (!nodes || !attributeNodes) return;
    attributeNodes->append(referenceOf(entity));
    publishAttribute(entity, nodes, name, value, attributeNodes);
}

// Announces one value for several entities in a single event, in the domain chosen by the first.
// It does not call setAttribute, so the entities themselves are not written.
void BrowserHelper::updateNodesAttribute(const appfw::IEntities& entities, const std::string& name,
                                         const ZEL::ZELAny_24_8& value) {
    if (entities.empty() || name.empty()) return;
    if (!appfw::Corvelle::eventManager_) return;
    const auto selection = selectionManager();
    if (!selection) return;
    const List nodes = selectionList(*selection.get());
    if (!nodes) return;
    const List attributeNodes = EntConvert().toEntRefList(entities);
    if (!attributeNodes) return;
    publishAttribute(entities[0], nodes, name, value, attributeNodes);
}

void BrowserHelper::showTab(MBTab view) {
    const char* const viewId = viewIdOf(view);
    // A tab without a view ends here, before a command is created.
    if (viewId == nullptr) return;
    DataBunch parameters;
    parameters.setData("fromViewId", std::string());
    // showTab(MBTab::Study) asks for "ModelingPlugin.StudyView". Only the host's view is switched;
    // the tab this helper publishes to stays the same.
    parameters.setData("toViewId", std::string(viewId));
    CmdInvoker("SwitchMDPView", false, false, "ORVO.ShellPlugin").invoke(parameters);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
