// A value wrapper of one engineering object: its names, persistent object and container, opening
// and wrapping objects, and editing the object's links in the host's dependency graph.
#pragma once

#include <vector>

#include <unicode/unistr.h>

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds one reference on its object while it holds one. Failure policy: nothing is reported.
// `open`, `wrap` and the graph operations catch every exception of the host (the adding ones
// then answer false, the others stop where it arose), except where a comment below says
// otherwise; every other host exception passes to the caller. Without object the accessors
// answer the empty text or a null handle and make no host call.
//
// The graph operations link the adapter's object ("the object") with the given nodes. A node
// takes part when it has the dependency interface, a dpo and the host says that dpo supports
// dependencies; others are skipped silently. Every link goes to the upstream side's dependency
// interface, with the downstream side as the argument. The single-node forms run the multi-node
// form of the other generation: `addUpstreamNode` the V2 form, `addUpstreamNodeV2` the plain
// one, and so for the removals.
class DROMLA_API EOMObjectAdapter {
public:
    using EOMObject = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>;
    using EOMObjectList = std::vector<EOMObject>;
    using PersistentObject =
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>;

    // No object; no host call.
    EOMObjectAdapter() noexcept;
    // Takes one reference on `object` and asks it whether it is detached (which may throw); a
    // null handle is the default state, without host call.
    explicit EOMObjectAdapter(const EOMObject& object);
    // One more reference on the other's object; the attached flag is copied, the host not asked.
    EOMObjectAdapter(const EOMObjectAdapter& other) noexcept;
    // Releases the held reference.
    virtual ~EOMObjectAdapter();
    // Same object: no change; otherwise releases the old object and references the other's. The
    // attached flag is copied; the host is not asked.
    EOMObjectAdapter& operator=(const EOMObjectAdapter& other) noexcept;

    // Holds `object` (same object: references unchanged) and asks it again whether it is
    // detached (which may throw); a null handle releases the held object.
    virtual void setEomObject(const EOMObject& object);
    // The object's name from the host; the empty text without object.
    virtual icu::UnicodeString eomObjectName();
    // Hands the name to the host, dropping its answer; nothing without object.
    virtual void setEomObjectName(const icu::UnicodeString& name);
    // The object's type name from the host; the empty text without object.
    virtual icu::UnicodeString eomObjectTypeName();

    // A new reference on the held object; null without one.
    EOMObject eomObject();
    // A new reference on the object's persistent object (if the host says it has one), else on
    // its dpo (if it has one); null otherwise or without object.
    PersistentObject persistentObject();
    // A new reference on the container that owns that persistent object, seen as a persistent
    // object; null when there is no persistent object, no owner or the owner is no container.
    // Throws `ZEL::ZELSystemException_24` when the container refuses the persistent-object
    // interface.
    PersistentObject getDpoContainer();

    // A new reference on the engineering object with that id from the host's object factory;
    // null without factory, when the factory has none, or when it raised anything.
    static EOMObject open(const ZEL::PersistenceFW::CAEData::GUIDDATA& id);
    // A new reference on the engineering object of that persistent object (null is passed on);
    // null without factory, when the factory has none, or when it raised anything.
    static EOMObject wrap(const PersistentObject& object);

    // Makes each taking-part node upstream of the object (its dependency list gets the object's
    // handle). All nodes are tested before the first link; true when at least one took part.
    bool addUpstreamNodes(const EOMObjectList& nodes);
    bool addUpstreamNodes(const ZEL::EOM::IEOMObjectSequence& nodes);
    // The same, linking by the object's id (read once, only when some node takes part).
    bool addUpstreamNodesV2(const EOMObjectList& nodes);
    bool addUpstreamNodesV2(const ZEL::EOM::IEOMObjectSequence& nodes);
    // `addUpstreamNodesV2` on {node}.
    bool addUpstreamNode(const EOMObject& node);
    // `addUpstreamNodes` on {node}.
    bool addUpstreamNodeV2(const EOMObject& node);
    // Makes the node downstream of the object, by the object's handle; the node is asked whether
    // it is detached first (which may throw), and a null node answers false without host call.
    bool addDownstreamNode(const EOMObject& node);
    // The same, by the node's id.
    bool addDownstreamNodeV2(const EOMObject& node);
    // `addDownstreamNode` for each node in order, stopping at the first false; true for none.
    bool addDownstreamNodes(const EOMObjectList& nodes);

    // Unlinks each taking-part node from the object, node by node: the vector form by a
    // one-element object sequence, the sequence form by the object's handle.
    void removeUpstreamNodes(const EOMObjectList& nodes);
    void removeUpstreamNodes(const ZEL::EOM::IEOMObjectSequence& nodes);
    // The same by the object's id (read even for an empty list).
    void removeUpstreamNodesV2(const EOMObjectList& nodes);
    // `removeUpstreamNodesV2` on {node}.
    void removeUpstreamNode(const EOMObject& node);
    // `removeUpstreamNodes` (vector) on {node}.
    void removeUpstreamNodeV2(const EOMObject& node);
    // Unlinks the node from downstream of the object; the node is asked whether it is detached
    // first (which may throw).
    void removeDownstreamNode(const EOMObject& node);
    // The same by the node's id.
    void removeDownstreamNodeV2(const EOMObject& node);
    // `removeDownstreamNode` for every node in order.
    void removeDownstreamNodes(const EOMObjectList& nodes);

    // Unlinks the object from every upstream object that can be opened and takes part.
    void clearUpstreamNodes();
    // The same, only for upstream objects of exactly that type name.
    void clearUpstreamNodesbyType(const icu::UnicodeString& type);
    // Hands the object's downstream ids back to it for removal, as the host gave them. Host
    // exceptions of the dependency test of the object pass to the caller.
    void clearDownstreamNodesV2();

private:
    void printDepGraph();

    EOMObject m_spEomObject;
    bool m_bAttached;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
