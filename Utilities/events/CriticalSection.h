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
    // Inline, as every event dispatch takes the lock.
    class ScopedLock {
    public:
        // Waits for the lock; ImproperLockException when this thread already holds it (then
        // nothing is held and the destructor does nothing).
        explicit ScopedLock(CriticalSection& section) : m_section(section) { m_section.lock(); }
        // Releases the lock; never throws.
        ~ScopedLock() { m_section.unlock(); }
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
    void lock() {
        const std::thread::id self = std::this_thread::get_id();
        // Checked before the mutex is touched: waiting on a lock this thread holds never ends.
        if (m_owner.load(std::memory_order_relaxed) == self) raiseImproperLock();
        m_mutex.lock();
        m_owner.store(self, std::memory_order_relaxed);
    }
    // Gives the lock up; only its owner may call it.
    void unlock() noexcept {
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }
    // True while the calling thread holds the lock.
    bool isHeldByCurrentThread() const noexcept;

private:
    // Throws ImproperLockException; out of line, so that lock() stays small.
    [[noreturn]] static void raiseImproperLock();

    tbb::mutex m_mutex;
    // Only the owner writes its own id here, so a thread that reads its own id holds the lock.
    std::atomic<std::thread::id> m_owner{};
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
