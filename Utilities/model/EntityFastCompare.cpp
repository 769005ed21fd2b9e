#include "Utilities/model/EntityFastCompare.h"

#include "Utilities/model/detail/EntityReferenceOf.h"
#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::Assignments<EntityFastCompare>, kEmittedAssignments, {});

namespace {

using Entity = ZEL::ZELSmartPointer<appfw::IEntityInterface>;

struct TwoWords {
    std::uint32_t w1;
    std::uint32_t w2;
};

TwoWords wordsOf(const Entity& entity) {
    const ZEL::PersistenceFW::CAEData::EntityReference reference =
        detail::entityReferenceOf(entity);
    // Only the numbers leave; the full reference, with its hold on the container, ends here.
    return {reference.w1, reference.w2};
}

}  // namespace

bool EntityFastCompare::lessThan(const Entity& a, const Entity& b) const {
    // True only for null before an entity; two nulls give false both ways, as a strict order
    // needs.
    if (!a || !b) return !a && b;
    const TwoWords first = wordsOf(a);
    const TwoWords second = wordsOf(b);
    // Words 1, 9 come before 2, 0, and 2, 0 before 2, 5: w2 decides only when w1 ties.
    return first.w1 < second.w1 || (first.w1 == second.w1 && first.w2 < second.w2);
}

bool EntityFastCompare::operator()(const Entity& a, const Entity& b) const {
    return lessThan(a, b);
}

bool EntityFastCompare::equal(const Entity& a, const Entity& b) const {
    if (!a || !b) return !a && !b;
    const TwoWords first = wordsOf(a);
    const TwoWords second = wordsOf(b);
    return first.w1 == second.w1 && first.w2 == second.w2;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
