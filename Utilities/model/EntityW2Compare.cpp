#include "Utilities/model/EntityW2Compare.h"

#include "Utilities/model/EOMCompare.h"
#include "Utilities/model/EntityCompare.h"
#include "ZEL/EOM/IEOMObjectInterface.h"
#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::Assignments<EntityW2Compare>, kEmittedAssignments, {});

namespace {

using Entity = ZEL::ZELSmartPointer<appfw::IEntityInterface>;
using EOMObject = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>;

EOMObject asEngineeringObject(const Entity& entity) {
    EOMObject object;
    // With `false` a refused cast leaves `object` null instead of throwing, and the callers read
    // null as a plain entity.
    object.castFrom(entity.ptr, false);
    return object;
}

}  // namespace

bool EntityW2Compare::lessThan(const Entity& a, const Entity& b) const {
    const EOMObject first = asEngineeringObject(a);
    const EOMObject second = asEngineeringObject(b);
    if (!first && !second) return EntityCompare().lessThan(a, b);
    // Exactly one operand is an engineering object here, so `!first` means that a is the plain
    // one: plain before object is true, object before plain is false.
    if (!first || !second) return !first;
    return EOMCompare().lessThan(first, second);
}

bool EntityW2Compare::operator()(const Entity& a, const Entity& b) const { return lessThan(a, b); }

bool EntityW2Compare::equal(const Entity& a, const Entity& b) const {
    const EOMObject first = asEngineeringObject(a);
    const EOMObject second = asEngineeringObject(b);
    if (!first && !second) return EntityCompare().equals(a, b);
    // A mixed pair ends here, so `EOMCompare` below gets two non-null objects.
    if (!first || !second) return false;
    return EOMCompare().equals(first, second);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
