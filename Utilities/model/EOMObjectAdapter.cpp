/*
 * Edits the links of one held engineering object in the host's dependency graph, and reads its
 * names, persistent object and container. The public graph methods are thin: they choose how an
 * end of a link is passed, by handle, by id or by sequence, and leave testing, looping and
 * catching to shared helpers. The downstream forms for given nodes reverse the roles by building a
 * temporary adapter on the node and running its upstream form with the held object as the single
 * entry. Opening and wrapping run through one factory helper that turns any exception into a null
 * handle.
 */
#include "Utilities/model/EOMObjectAdapter.h"

#include <utility>

#include "ZEL/EOM/IEOMDependenciesInterface.h"
#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "ZEL/PersistenceFW/CAEData/IContainerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using ZEL::EOM::GUIDSequence;
using ZEL::EOM::IEOMObjectSequence;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using EOMObject = EOMObjectAdapter::EOMObject;
using PersistentObject = EOMObjectAdapter::PersistentObject;
using Dependencies = ZEL::ZELSmartPointer<ZEL::EOM::IEOMDependenciesInterface>;
using Factory = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface>;

// The persistent object if the host says there is one (as it hands it out, null included),
// else the dpo if there is one, else null.
PersistentObject choosePersistentObject(const EOMObject& object) {
    // Without this test the host questions below would go through a null handle; a
    // default-constructed adapter reaches this point with one.
    if (!object) return PersistentObject();
    if (object->hasPersistentObject()) return object->getPersistentObject();
    if (object->hasDpo()) return object->getDpo();
    return PersistentObject();
}

// Whether the object's dpo exists and supports dependencies; only getDpo is consulted.
bool passesDependencyTest(const EOMObject& object) {
    // The object is dereferenced without a test, so a caller must rule out a null handle first,
    // either by testing it directly or by getting a non-null result from `dependenciesOf`.
    PersistentObject dpo = object->getDpo();
    if (!dpo) return false;
    // Starts as false because the result object is not read: a host call that fails without
    // writing the flag then counts as "not supported".
    bool supported = false;
    ZEL::ZELResult_24_8 unread;
    dpo->supportsDependencies(unread, supported);
    return supported;
}

// The object's dependency interface (the cast comes first; a null handle casts to null).
Dependencies dependenciesOf(const EOMObject& object) {
    Dependencies dependencies;
    // With false as second argument a refused interface leaves the handle null instead of raising,
    // so callers can treat "null object" and "no such interface" alike.
    dependencies.castFrom(object.ptr, false);
    return dependencies;
}

// The node's dependency interface when the node takes part in the graph, else null.
Dependencies takingPart(const EOMObject& node) {
    Dependencies dependencies = dependenciesOf(node);
    // The order matters: a null node has no interface, so the && stops before the test would
    // dereference it.
    if (dependencies && !passesDependencyTest(node)) dependencies.reset();
    return dependencies;
}

// Needs a non-null object. The id forms of linking and unlinking take a sequence even for a single
// object, hence the wrapping.
GUIDSequence oneId(const EOMObject& object) {
    GUIDSequence ids;
    ids.push_back(object->getGUID());
    return ids;
}

IEOMObjectSequence oneObject(const EOMObject& object) {
    IEOMObjectSequence objects;
    objects.push_back(object);
    return objects;
}

// The adding algorithm: the object must have the dependency interface and pass the test, every
// node is tested, and only then `link` gets the dependency handles of the nodes kept.
template <class Nodes, class Link>
bool addUpstream(const EOMObject& object, const Nodes& nodes, Link link) {
    try {
        // The interface check also covers a null object, and the || keeps the test from running on
        // one. The interface itself is not kept, since the links are made on the nodes' side.
        if (!dependenciesOf(object) || !passesDependencyTest(object)) return false;
        // Nodes are collected first and linked later, so an exception while testing, say, the
        // third node leaves the graph untouched. Linking inside the loop would already have
        // changed the first two.
        std::vector<Dependencies> kept;
        for (const EOMObject& node : nodes) {
            Dependencies dependencies = takingPart(node);
            if (dependencies) kept.push_back(std::move(dependencies));
        }
        // Returning here keeps `link` from running for nothing; the id form would otherwise ask
        // the host for an id that no node needs.
        if (kept.empty()) return false;
        // An exception from here on also answers false, but links made before it stay: if the
        // second of three nodes throws, the first remains linked.
        link(kept);
        return true;
    } catch (...) {
        return false;
    }
}

// The removing algorithm: the object must pass the test; `prepare` builds the argument once and
// answers the unlink step, which each taking-part node gets at once.
template <class Nodes, class Prepare>
void removeUpstream(const EOMObject& object, const Nodes& nodes, Prepare prepare) {
    try {
        // Only the dpo test is asked of the object here, not the dependency interface, because in
        // a removal the object is merely the argument. The null test must come first, as the dpo
        // test dereferences the object.
        if (!object || !passesDependencyTest(object)) return;
        // Must follow the check above, since preparing may read the object's id. It runs before
        // the loop, so the argument is built once for all the nodes.
        auto unlink = prepare();
        for (const EOMObject& node : nodes) {
            Dependencies dependencies = takingPart(node);
            // Testing and unlinking alternate here, unlike in `addUpstream`. If the third node
            // throws, the first two are already unlinked and later ones are not visited.
            if (dependencies) unlink(dependencies);
        }
    } catch (...) {
    }
}

// Unlinks the object from each upstream object it names that opens, has the dependency
// interface, has the wanted type (when one is given) and passes the test.
void clearUpstream(const EOMObject& object, const icu::UnicodeString* type) {
    Dependencies own = dependenciesOf(object);
    // Also ends the call for a null object, which makes the later uses of `object` valid.
    if (!own) return;
    try {
        if (!passesDependencyTest(object)) return;
        // The ids are held in a local sequence before any unlinking, so the loop does not walk a
        // list that its own removals change.
        const GUIDSequence upstream = own->getUpstreamGUIDs();
        for (const GUIDDATA& id : upstream) {
            // An id that cannot be opened gives a null handle; the cast keeps it null and the loop
            // moves on to the next id.
            EOMObject node = EOMObjectAdapter::open(id);
            Dependencies dependencies = dependenciesOf(node);
            if (!dependencies) continue;
            // Stands after the interface check, which has proved `node` non-null, and before the
            // dpo test, so nodes of another type cost no further host calls. The comparison is of
            // the whole text and respects case.
            if (type != nullptr && node->getTypeName() != *type) continue;
            if (!passesDependencyTest(node)) continue;
            dependencies->removeDownstreamObjects(oneObject(object));
        }
    } catch (...) {
    }
}

// Runs one factory call and answers the object it filled in; any exception gives null.
template <class Call>
EOMObject fromFactory(Call call) {
    // The local handle keeps its own reference on the factory for the length of the call, even if
    // the shared one is replaced meanwhile.
    Factory factory = appfw::Corvelle::eomObjectFactory_;
    EOMObject object;
    if (!factory) return object;
    try {
        call(*factory.get(), object);
    } catch (...) {
        // The call may have filled the handle before it threw; clearing it ensures that callers
        // get either a complete result or null.
        object.reset();
    }
    return object;
}

void linkByHandle(const EOMObject& object, std::vector<Dependencies>& kept) {
    for (Dependencies& node : kept) node->addDownstream(object);
}

void linkById(const EOMObject& object, std::vector<Dependencies>& kept) {
    // Built once and shared by all nodes. The object is non-null here because `addUpstream` has
    // tested it before calling the link step.
    const GUIDSequence ids = oneId(object);
    for (Dependencies& node : kept) node->addDownstreamByGUID(ids);
}

}  // namespace

EOMObjectAdapter::EOMObjectAdapter() noexcept : m_bAttached(false) {}

EOMObjectAdapter::EOMObjectAdapter(const EOMObject& object)
    : m_spEomObject(object), m_bAttached(false) {
    // A null handle cannot be asked, so the flag keeps the false from the initializer list.
    if (m_spEomObject) m_bAttached = !m_spEomObject->isDetached();
}

EOMObjectAdapter::EOMObjectAdapter(const EOMObjectAdapter& other) noexcept
    : m_spEomObject(other.m_spEomObject), m_bAttached(other.m_bAttached) {}

EOMObjectAdapter::~EOMObjectAdapter() = default;

EOMObjectAdapter& EOMObjectAdapter::operator=(const EOMObjectAdapter& other) noexcept {
    m_spEomObject = other.m_spEomObject;
    m_bAttached = other.m_bAttached;
    return *this;
}

void EOMObjectAdapter::setEomObject(const EOMObject& object) {
    // Null is handled apart because there is no object to ask; the flag has to fall together with
    // the handle.
    if (!object) {
        m_spEomObject.reset();
        m_bAttached = false;
        return;
    }
    m_spEomObject = object;
    m_bAttached = !m_spEomObject->isDetached();
}

icu::UnicodeString EOMObjectAdapter::eomObjectName() {
    icu::UnicodeString name;
    // The host writes into `name`, so without an object the text simply stays empty.
    if (m_spEomObject) m_spEomObject->getName(name);
    return name;
}

void EOMObjectAdapter::setEomObjectName(const icu::UnicodeString& name) {
    if (m_spEomObject) m_spEomObject->setName(name);
}

icu::UnicodeString EOMObjectAdapter::eomObjectTypeName() {
    return m_spEomObject ? m_spEomObject->getTypeName() : icu::UnicodeString();
}

EOMObjectAdapter::EOMObject EOMObjectAdapter::eomObject() { return m_spEomObject; }

EOMObjectAdapter::PersistentObject EOMObjectAdapter::persistentObject() {
    return choosePersistentObject(m_spEomObject);
}

EOMObjectAdapter::PersistentObject EOMObjectAdapter::getDpoContainer() {
    PersistentObject owner;
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IContainerInterface> container;
    {
        // The inner block limits the lifetime of this handle: the reference on the persistent
        // object is released before the owner is cast, and only the owner is carried on.
        PersistentObject object = choosePersistentObject(m_spEomObject);
        if (object) {
            ZEL::ZELResult_24_8 unread;
            object->getOwner(unread, owner);
        }
    }
    // The soft cast filters owners that are no container: they leave `container` null, and the
    // answer becomes null too.
    if (owner) container.castFrom(owner.ptr, false);
    PersistentObject answer;
    // Here the cast is strict. A null container still gives null, but a real container that
    // refuses the interface raises an exception.
    answer.castFrom(container.ptr, true);
    return answer;
}

EOMObjectAdapter::EOMObject EOMObjectAdapter::open(const GUIDDATA& id) {
    // Capturing `id` by reference is sufficient because the lambda runs inside `fromFactory` and
    // is not stored.
    return fromFactory([&id](ZEL::EOM::IEOMObjectFactoryInterface& factory, EOMObject& object) {
        factory.open(object, id);
    });
}

EOMObjectAdapter::EOMObject EOMObjectAdapter::wrap(const PersistentObject& persistent) {
    return fromFactory([&persistent](ZEL::EOM::IEOMObjectFactoryInterface& factory,
                                     EOMObject& object) { factory.wrap(object, persistent); });
}

bool EOMObjectAdapter::addUpstreamNodes(const EOMObjectList& nodes) {
    // The lambda runs before `addUpstream` returns, so capturing `this` cannot outlive the
    // adapter. It is called only with a non-empty list.
    return addUpstream(m_spEomObject, nodes, [this](std::vector<Dependencies>& kept) {
        linkByHandle(m_spEomObject, kept);
    });
}

bool EOMObjectAdapter::addUpstreamNodes(const IEOMObjectSequence& nodes) {
    return addUpstream(m_spEomObject, nodes, [this](std::vector<Dependencies>& kept) {
        linkByHandle(m_spEomObject, kept);
    });
}

bool EOMObjectAdapter::addUpstreamNodesV2(const EOMObjectList& nodes) {
    return addUpstream(m_spEomObject, nodes,
                       [this](std::vector<Dependencies>& kept) { linkById(m_spEomObject, kept); });
}

bool EOMObjectAdapter::addUpstreamNodesV2(const IEOMObjectSequence& nodes) {
    return addUpstream(m_spEomObject, nodes,
                       [this](std::vector<Dependencies>& kept) { linkById(m_spEomObject, kept); });
}

bool EOMObjectAdapter::addUpstreamNode(const EOMObject& node) {
    return addUpstreamNodesV2(EOMObjectList{node});
}

bool EOMObjectAdapter::addUpstreamNodeV2(const EOMObject& node) {
    return addUpstreamNodes(EOMObjectList{node});
}

bool EOMObjectAdapter::addDownstreamNode(const EOMObject& node) {
    // The temporary adapter holds the given node, which becomes the downstream end; the held
    // object is passed as the one upstream node. Both ends are therefore tested as in any upstream
    // call.
    EOMObjectAdapter upstreamSide(node);
    return upstreamSide.addUpstreamNodes(EOMObjectList{m_spEomObject});
}

bool EOMObjectAdapter::addDownstreamNodeV2(const EOMObject& node) {
    EOMObjectAdapter upstreamSide(node);
    // The id that gets linked is the node's, as the node is the object held by the temporary
    // adapter.
    return upstreamSide.addUpstreamNodesV2(EOMObjectList{m_spEomObject});
}

bool EOMObjectAdapter::addDownstreamNodes(const EOMObjectList& nodes) {
    // Every node has to succeed, whereas `addUpstreamNodes` is content with one. For nodes A, B, C
    // where B has no dpo, A is linked, B answers false, C is not tried, and A's link stays.
    for (const EOMObject& node : nodes)
        if (!addDownstreamNode(node)) return false;
    return true;
}

void EOMObjectAdapter::removeUpstreamNodes(const EOMObjectList& nodes) {
    removeUpstream(m_spEomObject, nodes, [this] {
        // The one-element sequence lives in the lambda's own capture, so it is created once and
        // reused for each node.
        return [objects = oneObject(m_spEomObject)](Dependencies& node) {
            node->removeDownstreamObjects(objects);
        };
    });
}

void EOMObjectAdapter::removeUpstreamNodes(const IEOMObjectSequence& nodes) {
    removeUpstream(m_spEomObject, nodes, [this] {
        // Nothing has to be prepared in this form: the held handle is itself the argument.
        return [this](Dependencies& node) { node->removeDownstream(m_spEomObject); };
    });
}

void EOMObjectAdapter::removeUpstreamNodesV2(const EOMObjectList& nodes) {
    removeUpstream(m_spEomObject, nodes, [this] {
        return
            [ids = oneId(m_spEomObject)](Dependencies& node) { node->removeDownstreamByGUID(ids); };
    });
}

void EOMObjectAdapter::removeUpstreamNode(const EOMObject& node) {
    removeUpstreamNodesV2(EOMObjectList{node});
}

void EOMObjectAdapter::removeUpstreamNodeV2(const EOMObject& node) {
    removeUpstreamNodes(EOMObjectList{node});
}

void EOMObjectAdapter::removeDownstreamNode(const EOMObject& node) {
    EOMObjectAdapter upstreamSide(node);
    // The held object plays the upstream node here, so it is the held object's dependency
    // interface that drops the given node.
    upstreamSide.removeUpstreamNodes(EOMObjectList{m_spEomObject});
}

void EOMObjectAdapter::removeDownstreamNodeV2(const EOMObject& node) {
    EOMObjectAdapter upstreamSide(node);
    upstreamSide.removeUpstreamNodesV2(EOMObjectList{m_spEomObject});
}

void EOMObjectAdapter::removeDownstreamNodes(const EOMObjectList& nodes) {
    // Does not stop at nodes that are skipped, since the removals give no answer to act on.
    for (const EOMObject& node : nodes) removeDownstreamNode(node);
}

void EOMObjectAdapter::clearUpstreamNodes() { clearUpstream(m_spEomObject, nullptr); }

void EOMObjectAdapter::clearUpstreamNodesbyType(const icu::UnicodeString& type) {
    // The address is non-null even for an empty text, so an empty type still filters and matches
    // only objects whose type name is empty.
    clearUpstream(m_spEomObject, &type);
}

void EOMObjectAdapter::clearDownstreamNodesV2() {
    Dependencies own = dependenciesOf(m_spEomObject);
    // The interface check comes first because it rules out the null object that the dpo test would
    // dereference.
    if (!own || !passesDependencyTest(m_spEomObject)) return;
    try {
        const GUIDSequence downstream = own->getDownstreamGUIDs();
        // All ids go to the object's own interface in one call. Downstream objects are neither
        // opened nor tested, so ids that no longer open are handed over as well.
        own->removeDownstreamByGUID(downstream);
    } catch (...) {
    }
}

void EOMObjectAdapter::printDepGraph() {}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
