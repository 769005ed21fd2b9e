// Equality, order and hash of host entities by the host's own identity rules.
#pragma once

#include <cstdint>

#include "framework/DromlaExport.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"
#include "orvo/kelda/appfw/IInterfaceAdapterManagerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Compares entity references through the host's interface adapter manager, which every entity
// comparator of the process shares (`m_spAdpMgr`). Constructing a comparator looks the manager
// up when it is not there yet: the host service cache's root manager, cast to the adapter
// manager; a missing root manager leaves it empty (the next construction tries again), and a
// root manager without that interface makes the construction throw `ZEL::ZELSystemException_24`.
// Once found it is kept until the library unloads.
//
// While the manager is empty the comparisons use the references' own fields (container address,
// then w1, w2, w3, unsigned): equal fields are equal, ordered field by field, hashed from the
// fields, so the comparator stays a consistent order and hash. Once the manager is there the
// host's answers take over, so a container filled before that must not be searched after it.
//
// Entity forms compare the entities' references; a null handle counts as the empty reference.
// No comparison takes a reference of its own beyond the call; host exceptions pass through.
// Not guarded: the shared manager handle is filled by one thread at a time.
class DROMLA_API EntityCompare {
public:
    using Entity = ZEL::ZELSmartPointer<appfw::IEntityInterface>;
    using Reference = ZEL::PersistenceFW::CAEData::EntityReference;

    // Looks the adapter manager up when it is not there yet (see above; may throw).
    EntityCompare();
    // Copies do not look the manager up again.
    EntityCompare(const EntityCompare& other) noexcept = default;
    DROMLA_INLINE_API EntityCompare& operator=(const EntityCompare& other) noexcept = default;

    // Whether both references name the same entity.
    bool equals(const Reference& a, const Reference& b) const;
    // Whether both entities have the same reference.
    bool equals(const Entity& a, const Entity& b) const;
    // Whether a is before b.
    bool lessThan(const Reference& a, const Reference& b) const;
    bool lessThan(const Entity& a, const Entity& b) const;
    // The host's 32-bit hash of the reference; equal references hash alike.
    std::int32_t hashCode(const Reference& x) const;
    std::int32_t hashCode(const Entity& x) const;

protected:
    // A new reference on the root manager's entity for the reference; null without root
    // manager or when it has none.
    Entity getByEntityReference(const Reference& reference) const;
    // The entity's reference (its container with a reference of its own); the empty reference
    // for a null handle.
    Reference getEntityReferenceSafe(const Entity& entity) const;

private:
    static ZEL::ZELSmartPointer<appfw::IInterfaceAdapterManagerInterface> m_spAdpMgr;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
