// A recursive mutex of the framework kernel.
#pragma once

#include <mutex>

#include "ZEL/ZELKernelExport.h"

namespace ZEL {
namespace Threading {

// The owning thread may lock it again; each lock is matched by an unlock.
class ZEL_KERNEL_API RecursiveMutex_24_8 {
public:
    RecursiveMutex_24_8() = default;
    RecursiveMutex_24_8(const RecursiveMutex_24_8&) = delete;
    RecursiveMutex_24_8& operator=(const RecursiveMutex_24_8&) = delete;

    void lock();
    void unlock() noexcept;
    bool tryLock();

private:
    std::recursive_mutex m_mutex;
};

}  // namespace Threading
}  // namespace ZEL
