#include "ZEL/Threading/RecursiveMutex_24_8.h"

#include <thread>

#include <gtest/gtest.h>

#include "ZEL/Threading/RecursiveLock_24_8.h"

namespace dromla {
namespace testing {
namespace {

// Whether another thread can take the mutex now (it gives it back at once).
bool anotherThreadCanLock(ZEL::Threading::RecursiveMutex_24_8& mutex) {
    bool locked = false;
    std::thread([&] {
        locked = mutex.tryLock();
        if (locked) mutex.unlock();
    }).join();
    return locked;
}

TEST(RecursiveMutexThreads, OwnerLocksAgainOthersWaitUntilEveryLockIsUndone) {
    ZEL::Threading::RecursiveMutex_24_8 mutex;
    {
        ZEL::Threading::RecursiveLock_24_8 outer(mutex);
        {
            ZEL::Threading::RecursiveLock_24_8 inner(mutex);  // same thread: no deadlock
            EXPECT_FALSE(anotherThreadCanLock(mutex));
        }
        EXPECT_FALSE(anotherThreadCanLock(mutex)) << "one lock is still held";
    }
    EXPECT_TRUE(anotherThreadCanLock(mutex));
}

}  // namespace
}  // namespace testing
}  // namespace dromla
