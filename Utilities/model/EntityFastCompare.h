// A fast order and equality of host entities by two words of their references.
#pragma once

#include "framework/DromlaExport.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Compares w1, then w2 of the entities' references as unsigned numbers; w3 and the container do
// not count, and the adapter manager is not asked. A null handle is before every entity and
// equal only to another null. One reference query per non-null operand; host exceptions pass.
class DROMLA_API EntityFastCompare {
public:
    // No state: making or copying one touches nothing.
    EntityFastCompare() noexcept = default;
    EntityFastCompare(const EntityFastCompare& other) noexcept = default;
    // Nothing to assign: the object is returned unchanged.
    DROMLA_INLINE_API EntityFastCompare& operator=(const EntityFastCompare& other) noexcept =
        default;
    DROMLA_INLINE_API EntityFastCompare& operator=(EntityFastCompare&& other) noexcept = default;

    // Whether a is before b.
    bool lessThan(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
                  const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
    // The same as `lessThan`, as the ordering argument of standard containers.
    bool operator()(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
                    const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
    // Whether w1 and w2 are equal (both null: true; one null: false).
    bool equal(const ZEL::ZELSmartPointer<appfw::IEntityInterface>& a,
               const ZEL::ZELSmartPointer<appfw::IEntityInterface>& b) const;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
