// Scoped lock on a `RecursiveMutex_24_8`.
#pragma once

#include "ZEL/Threading/RecursiveMutex_24_8.h"

namespace ZEL {
namespace Threading {

// Locks in the constructor, unlocks in the destructor.
class RecursiveLock_24_8 {
public:
    explicit RecursiveLock_24_8(RecursiveMutex_24_8& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~RecursiveLock_24_8() { m_mutex.unlock(); }
    RecursiveLock_24_8(const RecursiveLock_24_8&) = delete;
    RecursiveLock_24_8& operator=(const RecursiveLock_24_8&) = delete;

private:
    RecursiveMutex_24_8& m_mutex;
};

}  // namespace Threading
}  // namespace ZEL
