#include "Utilities/model/EntityHashCompare.h"

#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::Assignments<EntityHashCompare>, kEmittedAssignments, {});

namespace {

std::uint64_t signExtended(std::int32_t hash) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(hash));
}

}  // namespace

EntityHashCompare::EntityHashCompare() = default;

std::uint64_t EntityHashCompare::operator()(const Reference& x) const {
    return signExtended(hashCode(x));
}

std::uint64_t EntityHashCompare::operator()(const Entity& x) const {
    return signExtended(hashCode(x));
}

bool EntityHashCompare::operator()(const Reference& a, const Reference& b) const {
    return lessThan(a, b);
}

bool EntityHashCompare::operator()(const Entity& a, const Entity& b) const {
    return lessThan(a, b);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
