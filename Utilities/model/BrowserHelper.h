// Keeps the host's model browser in step with the plug-in's entity changes: publishes node
// events in the domain of the browser tab an entity belongs to, edits the model tree, switches
// the visible tab.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// A small value object that holds only its own tab. The two tables are shared by every helper
// of the process, filled on first use and never cleared; nothing locks them, so helpers are
// used by one thread at a time. No operation reports an outcome: results of host calls are
// released unread, and without the host event manager nothing is published.
class DROMLA_API BrowserHelper {
public:
    // The browser's tabs. Any other stored value publishes like AnalysisReadiness.
    enum class MBTab : std::int32_t {
        Model = 0,              // "orvo.kelda.appfw.Entity"
        Study = 1,              // "ORVO.Plugins.ModelingPlugin.StudyManager"
        AnalysisReadiness = 2,  // no domain: domain id 0
        OffendingObject = 3,    // no domain: domain id 0
        None = 4,               // publishes nothing
    };

    // Tab Model; fills the tables that are still missing entries (see `initialize`).
    BrowserHelper();
    // The given tab; fills the tables as the default constructor does.
    explicit BrowserHelper(MBTab tab);
    // Copies the tab only; the tables are not touched.
    BrowserHelper(const BrowserHelper& other);
    // Copies the tab only.
    BrowserHelper& operator=(const BrowserHelper& other);
    // Holds nothing to release.
    ~BrowserHelper();

    using Entity = ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>;

    // The tab of the entity's type name; the helper's own tab for a null entity.
    MBTab getMBTab(const Entity& entity);
    // The tab of exactly that type name in the type table, else the helper's own tab.
    MBTab getMBTab(const icu::UnicodeString& typeName);

    // Publishing operations. Each publishes one event in the domain of the target's tab (a
    // collection's first element decides), nothing for tab None or without the host event
    // manager. Every handle written into the event is released with it.

    // Event 1 with the node itself (a null node is published as a null pointer).
    void addNode(const Entity& node);
    // Event 2 with the node itself; nothing for a null node.
    void updateNode(const Entity& node);
    // Event 3 with the node itself (a null node is published as a null pointer).
    void removeNode(const Entity& node);
    // Event 1 with the node's reference and the property "Insert"; nothing for a null node.
    void insertNode(const Entity& node);
    // Event 9 with the entities' reference list; nothing when empty or when the host makes no
    // list of them.
    void addNodes(const orvo::kelda::appfw::IEntities& entities);
    // Event 9 in the Model domain whatever the tab, naming the part-creation command; nothing
    // when empty or without a reference list. Throws `ZEL::ZELSystemException_24` when the host's
    // list has no read-only view.
    void addParts(const orvo::kelda::appfw::IEntities& entities);
    // Event 2 with the entities' reference list and no attributes; as `addNodes` otherwise.
    void updateNodes(const orvo::kelda::appfw::IEntities& entities);
    // Event 10 with the entities themselves; nothing when empty.
    void removeNodes(const orvo::kelda::appfw::IEntities& entities);

    // Tree edits, each followed by its event.

    // Makes the node a child of `parent` under the node's name (when the parent is not null),
    // sets its parent (a null parent detaches it), then publishes it as `addNode` does. A null
    // node does nothing.
    void addNode(const Entity& node, const Entity& parent);
    // `addNode(node, getRootEntity())`.
    void addNodeToRoot(const Entity& node);
    // Detaches the entity and publishes it through a helper of tab Model; a null entity does
    // nothing.
    static void addToViewport(const Entity& entity);
    // A new reference to the entity of the current model's root assembly; null for a helper
    // whose tab is not Model, and when the model, its root assembly or the root manager is
    // missing.
    Entity getRootEntity();
    // Sets the node's parent and publishes its new "parent" attribute; nothing when either is
    // null.
    void reparentNode(const Entity& node, const Entity& newParent);
    // Writes the attribute when `apply` (the host's answer is not examined), then publishes
    // event 2 carrying it; nothing for a null entity or an empty name. A selection manager
    // service without its interface, or lists without a read-only view, throw
    // `ZEL::ZELSystemException_24`.
    void updateAttribute(const Entity& entity, const std::string& name,
                         const ZEL::ZELAny_24_8& value, bool apply);
    // Publishes event 2 carrying the attribute for the entities, writing nothing; nothing when
    // empty or for an empty name. Throws as `updateAttribute`.
    void updateNodesAttribute(const orvo::kelda::appfw::IEntities& entities,
                              const std::string& name, const ZEL::ZELAny_24_8& value);
    // Invokes the host's "SwitchMDPView" for the tab's view; nothing for None and other values.
    // The helper's own tab is neither read nor changed.
    void showTab(MBTab view);

private:
    // The tab's domain id: the stored one; for Model or Study not stored yet, the host's (then
    // stored); for any other tab 0 (then stored).
    static std::int64_t domainId(MBTab tab, ZEL::Framework::ZELIEventManagerInterface& events);
    // Publishes event `eventId` about `target` in the domain of its tab, with the data that
    // `writePayload(data)` writes; nothing without the host event manager, for tab None, or
    // when `writePayload` answers false.
    template <class WritePayload>
    void publishAbout(const Entity& target, std::int32_t eventId, WritePayload&& writePayload);
    // Publishes event 2 about `target` carrying one attribute and the nodes it belongs to;
    // throws when either list has no read-only view.
    void publishAttribute(
        const Entity& target,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>&
            nodes,
        const std::string& name, const ZEL::ZELAny_24_8& value,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>&
            attributeNodes);
    // Fills the type table while it is empty, and asks the host event manager for the Model and
    // Study domains that the domain table does not hold yet (each id starting from 0, so a
    // failed lookup stores 0 for its own tab). Without an event manager it changes nothing.
    void initialize();

    MBTab tab;

    // Entity type name to tab.
    static std::map<icu::UnicodeString, MBTab> m_typename2mbtab;
    // Tab to event domain id.
    static std::map<MBTab, std::int64_t> m_tabDomainIds;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
