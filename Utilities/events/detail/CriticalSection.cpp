#include "Utilities/events/detail/CriticalSection.h"

#include "Utilities/events/ImproperLockException.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

CriticalSection::ScopedLock::ScopedLock(CriticalSection& section) : m_section(section) {
    m_section.lock();
}

CriticalSection::ScopedLock::~ScopedLock() { m_section.unlock(); }

void CriticalSection::lock() {
    // Checked before the mutex is touched: waiting on a lock this thread holds never ends.
    if (isHeldByCurrentThread()) throw ImproperLockException();
    m_mutex.lock();
    m_owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

void CriticalSection::unlock() noexcept {
    m_owner.store(std::thread::id(), std::memory_order_relaxed);
    m_mutex.unlock();
}

bool CriticalSection::isHeldByCurrentThread() const noexcept {
    // A thread only ever reads its own id here after writing it itself, so no ordering with
    // other threads is needed.
    return m_owner.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
