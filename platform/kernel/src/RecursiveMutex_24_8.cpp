/*
 * Forwards to the standard recursive mutex; `unlock` requires that the calling thread holds the
 * lock.
 */
#include "ZEL/Threading/RecursiveMutex_24_8.h"

namespace ZEL {
namespace Threading {

void RecursiveMutex_24_8::lock() { m_mutex.lock(); }
void RecursiveMutex_24_8::unlock() noexcept { m_mutex.unlock(); }
bool RecursiveMutex_24_8::tryLock() { return m_mutex.try_lock(); }

}  // namespace Threading
}  // namespace ZEL
