// The registry lock: exclusion between threads, and an error instead of a self-deadlock.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/ImproperLockException.h"
#include "Utilities/events/detail/CriticalSection.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::CriticalSection;
using orvo::kelda::plugin::dromla::ImproperLockException;

TEST(CriticalSectionConcurrency, TheOwnerLockingAgainRaisesImproperLockAndKeepsHoldingIt) {
    CriticalSection section;
    section.lock();

    EXPECT_THROW(section.lock(), ImproperLockException);
    EXPECT_TRUE(section.isHeldByCurrentThread());

    section.unlock();
    EXPECT_FALSE(section.isHeldByCurrentThread());
    std::thread other([&] {
        CriticalSection::ScopedLock lock(section);
        EXPECT_TRUE(section.isHeldByCurrentThread());
    });
    other.join();
}

TEST(CriticalSectionConcurrency, ANestedScopedLockRaisesAndTheOuterOneStillReleases) {
    CriticalSection section;
    bool raised = false;
    try {
        CriticalSection::ScopedLock outer(section);
        CriticalSection::ScopedLock inner(section);
    } catch (const ImproperLockException& error) {
        raised = true;
        EXPECT_NE(std::string(error.what()).find("Improper lock"), std::string::npos);
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(section.isHeldByCurrentThread());
    section.lock();  // free again
    section.unlock();
}

TEST(CriticalSectionConcurrency, AnotherThreadWaitsForTheOwnerInsteadOfRaising) {
    CriticalSection section;
    // Written by the owner just before it unlocks, read by the waiter once it holds the lock:
    // guarded by `section` only, so a lock that let the waiter in early shows as a stale value
    // (and as a data race under ThreadSanitizer).
    bool ownerDone = false;
    bool sawOwnerDone = false;
    std::atomic<bool> acquired{false};
    std::mutex readyMutex;
    std::condition_variable readyChanged;
    bool ready = false;

    section.lock();
    std::thread waiter([&] {
        {
            std::lock_guard<std::mutex> guard(readyMutex);
            ready = true;
        }
        readyChanged.notify_one();
        CriticalSection::ScopedLock lock(section);
        sawOwnerDone = ownerDone;
        acquired = true;
    });
    {
        std::unique_lock<std::mutex> guard(readyMutex);
        readyChanged.wait(guard, [&] { return ready; });
    }
    EXPECT_FALSE(acquired.load());
    ownerDone = true;
    section.unlock();
    waiter.join();
    EXPECT_TRUE(acquired.load());
    EXPECT_TRUE(sawOwnerDone) << "the waiter got the lock before its owner gave it up";
}

TEST(CriticalSectionConcurrency, ThreadsTakeTurns) {
    CriticalSection section;
    long counter = 0;  // guarded by `section` only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                CriticalSection::ScopedLock lock(section);
                ++counter;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(counter, 8000);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
