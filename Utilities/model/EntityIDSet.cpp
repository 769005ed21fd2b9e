#include "Utilities/model/EntityIDSet.h"

#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::CopyAssignment<EntityIDSet>, kEmittedAssignments, {});

namespace {

// The class keeps its constructor and destructor for itself and derived classes.
class ProcessIDSet : public EntityIDSet {};

}  // namespace

EntityIDSet& EntityIDSet::instance() {
    static ProcessIDSet set;
    return set;
}

EntityIDSet::EntityIDSet() noexcept = default;

std::uint32_t EntityIDSet::nextID() noexcept { return m_nextId++; }

void EntityIDSet::reset() noexcept { m_nextId = 1; }

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
