// The lazy lookup of the host logger service that each logging facility makes in its own copy.
#pragma once

#include "ZEL/Framework/KernelEntryPoints.h"
#include "ZEL/Framework/Logger/ZELILoggerInterface.h"
#include "ZEL/Framework/ZELServiceSlot.h"
#include "ZEL/Threading/RecursiveLock_24_8.h"
#include "ZEL/Threading/RecursiveMutex_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {
namespace detail {

using LoggerHandle = ZEL::ZELSmartPointer<ZEL::Framework::Logger::ZELILoggerInterface>;

// A new reference to the facility's cached logger, or null. While `cached` is still null the
// kernel is asked for the logger under `mutex`, so concurrent first writes look it up once; a
// lookup that found nothing is repeated at the next call, a logger once found stays cached.
// Callers on any thread: the cached pointer is only read and published atomically.
inline LoggerHandle lookUpLogger(LoggerHandle& cached, ZEL::Threading::RecursiveMutex_24_8& mutex) {
    if (__atomic_load_n(&cached.ptr, __ATOMIC_ACQUIRE) == nullptr) {
        ZEL::Threading::RecursiveLock_24_8 lock(mutex);
        if (__atomic_load_n(&cached.ptr, __ATOMIC_ACQUIRE) == nullptr) {
            LoggerHandle found;
            ZEL::ZELSmartPointer<ZEL::Framework::ZELIKernelAccessInterface> kernel =
                ZEL::Framework::getKernelAccessInterface_24_8();
            if (kernel) {
                ZEL::ZELResult_24_8 result;  // not examined: only the handle counts
                kernel->getServiceByType(result, ZEL::Framework::ZELServiceSlot(&found));
            }
            // The found reference moves into the cache and is published in one store.
            __atomic_store_n(&cached.ptr,
                             __atomic_exchange_n(&found.ptr, nullptr, __ATOMIC_ACQ_REL),
                             __ATOMIC_RELEASE);
        }
    }
    LoggerHandle copy;
    copy.ptr = __atomic_load_n(&cached.ptr, __ATOMIC_ACQUIRE);
    if (copy.ptr != nullptr) copy.ptr->addRef();
    return copy;
}

}  // namespace detail
}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
