// The registry lock: exclusion between threads, and an error instead of a self-deadlock.

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/ImproperLockException.h"
#include "Utilities/events/detail/CriticalSection.h"
#include "tests/support/RunTogether.h"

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

// The kernel's id of the calling thread, to find it under /proc.
long ownThreadId() { return syscall(SYS_gettid); }

// True while that thread of this process sleeps in the kernel ('S' in its stat line).
bool isAsleep(long threadId) {
    std::ifstream stat("/proc/self/task/" + std::to_string(threadId) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the command name, which is in parentheses and may hold any character.
    const auto nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

TEST(CriticalSectionConcurrency, WhileAnotherThreadWaitsTheOwnerLockingAgainRaisesAndNeverBlocks) {
    // Shared with the threads, which a failure leaves blocked on the lock for good.
    struct Scene {
        CriticalSection section;
        std::atomic<bool> locked{false};
        std::atomic<long> waiterThread{0};
        std::atomic<bool> waiterHeldItsMark{false};
    };
    struct Outcome {
        bool waiterParked = false;
        bool markKept = false;
        bool raised = false;
    };
    const auto scene = std::make_shared<Scene>();
    std::promise<Outcome> promised;
    std::future<Outcome> relocked = promised.get_future();

    std::thread owner([scene, promised = std::move(promised)]() mutable {
        Outcome outcome;
        scene->section.lock();
        scene->locked = true;
        // Deterministic, not timed: once the waiter has said who it is, the one place where it
        // can go to sleep is the mutex's wait inside lock() (the mutex spins briefly first), so a
        // sleeping waiter has done all that lock() does before the mutex is held.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!outcome.waiterParked && std::chrono::steady_clock::now() < giveUp) {
            const long waiter = scene->waiterThread.load();
            outcome.waiterParked = waiter != 0 && isAsleep(waiter);
            if (!outcome.waiterParked) std::this_thread::yield();
        }
        // A mark the waiter overwrote would send the lock() below into the mutex for good.
        outcome.markKept = scene->section.isHeldByCurrentThread();
        if (outcome.waiterParked && outcome.markKept) {
            try {
                scene->section.lock();
            } catch (const ImproperLockException&) {
                outcome.raised = true;
            }
        }
        promised.set_value(outcome);
        scene->section.unlock();
    });
    while (!scene->locked.load()) std::this_thread::yield();
    std::thread waiter([scene] {
        scene->waiterThread = ownThreadId();
        CriticalSection::ScopedLock lock(scene->section);
        scene->waiterHeldItsMark = scene->section.isHeldByCurrentThread();
    });

    if (relocked.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
        owner.detach();
        waiter.detach();
        FAIL() << "the owner's second lock() blocked instead of raising";
    }
    const Outcome outcome = relocked.get();
    owner.join();
    waiter.join();
    EXPECT_TRUE(outcome.waiterParked) << "the waiter never went to sleep on the lock";
    EXPECT_TRUE(outcome.markKept) << "a waiting thread wrote its mark before it held the lock";
    EXPECT_TRUE(outcome.raised);
    EXPECT_TRUE(scene->waiterHeldItsMark.load());
}

TEST(CriticalSectionConcurrency, AHoldersMarkIsNeverClearedByTheOneBeforeIt) {
    // Rests on interleaving. A mark cleared only after the mutex is released can erase the mark
    // of a thread that took the mutex in between; that moment lies between two steps of
    // unlock(), where a test cannot hold it open. So four threads hand the lock over as often as
    // they can for a fifth of a second, and each looks at its mark after holding the lock a
    // little, when a late clear would have landed.
    CriticalSection section;
    std::atomic<long> lostMarks{0};
    std::atomic<long> turns{0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    runTogether(4, [&](std::size_t) {
        std::atomic<int> spin{0};
        while (std::chrono::steady_clock::now() < until) {
            CriticalSection::ScopedLock lock(section);
            for (int i = 0; i < 64; ++i) spin.fetch_add(1, std::memory_order_relaxed);
            if (!section.isHeldByCurrentThread()) ++lostMarks;
            ++turns;
        }
    });
    EXPECT_EQ(lostMarks.load(), 0) << "in " << turns.load() << " turns";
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
