// Order and equality of host entities by their engineering-object ids when they have them.
#pragma once

#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Each operand is first seen as an engineering object (a cast that does not throw; a null
// handle or a plain entity is none):
// - two engineering objects: ordered by id (unsigned words, first word first), equal by the
//   host's identity test of the first with the second;
// - two plain entities: `EntityCompare` decides (the adapter manager is looked up first, as an
//   `EntityCompare` construction does, and may throw as it does);
// - one of each: the plain entity comes first and they are not equal, so that the order stays a
//   strict weak order over a mixed population.
// No reference of its own beyond the call; host exceptions pass to the caller.
class DROMLA_API EntityW2Compare {
public:
    // No state: making or copying one touches nothing.
    EntityW2Compare() noexcept = default;
    EntityW2Compare(const EntityW2Compare& other) noexcept = default;
    // Nothing to assign: the object is returned unchanged.
    DROMLA_INLINE_API EntityW2Compare& operator=(const EntityW2Compare& other) noexcept = default;
    DROMLA_INLINE_API EntityW2Compare& operator=(EntityW2Compare&& other) noexcept = default;

    // Whether a is before b.
    bool lessThan(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
                  const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
    // The same as `lessThan`, as the ordering argument of standard containers.
    bool operator()(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
                    const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
    // Whether a and b are the same entity.
    bool equal(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
               const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
