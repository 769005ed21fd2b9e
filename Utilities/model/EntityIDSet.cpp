#include "Utilities/model/EntityIDSet.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

EntityIDSet& EntityIDSet::operator=(const EntityIDSet&) noexcept = default;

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
