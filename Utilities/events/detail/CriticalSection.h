// The event dispatcher's registry lock: non-recursive, and loud when its owner locks it again.
#pragma once

#include <atomic>
#include <thread>

#include <oneapi/tbb/mutex.h>

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// A mutual-exclusion lock that remembers the thread holding it. Locking it again from that
// thread raises ImproperLockException before anything is touched, instead of blocking for good;
// other threads wait. Internal to the library: never exported, never in a public header.
class CriticalSection {
public:
    // Holds the lock for its own lifetime; releases it also when an exception leaves the scope.
    class ScopedLock {
    public:
        // Waits for the lock; ImproperLockException when this thread already holds it (then
        // nothing is held and the destructor does nothing).
        explicit ScopedLock(CriticalSection& section);
        // Releases the lock; never throws.
        ~ScopedLock();
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;

    private:
        CriticalSection& m_section;
    };

    // An unlocked lock without owner.
    CriticalSection() = default;
    // Must not be held (as with any mutex).
    ~CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    // Waits until the lock is free and takes it for this thread; ImproperLockException when this
    // thread holds it already.
    void lock();
    // Gives the lock up; only its owner may call it.
    void unlock() noexcept;
    // True while the calling thread holds the lock.
    bool isHeldByCurrentThread() const noexcept;

private:
    tbb::mutex m_mutex;
    // Only the owner writes its own id here, so a thread that reads its own id holds the lock.
    std::atomic<std::thread::id> m_owner{};
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
