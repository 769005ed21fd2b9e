#include "Utilities/events/CriticalSection.h"

#include "Utilities/events/ImproperLockException.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

void CriticalSection::raiseImproperLock() { throw ImproperLockException(); }

bool CriticalSection::isHeldByCurrentThread() const noexcept {
    // A thread only ever reads its own id here after writing it itself, so no ordering with
    // other threads is needed.
    return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
