// Per-record-type caches of kernel type codes, looked up once and kept until unload.
#pragma once

#include <cstdint>

#include "ZEL/ZELTypeCode_24_8.h"

namespace ZEL {

// One slot for the type code of a record type with a fixed 128-bit type id. Empty until first
// used; then holds one reference until the module unloads. The slot is tested without a lock
// and the kernel fills it under its own, so first uses may come from several threads at once.
class ZELTypeCodeCache {
public:
    constexpr ZELTypeCodeCache(std::uint64_t first, std::uint64_t second) noexcept
        : m_first(first), m_second(second) {}
    ZELTypeCodeCache(const ZELTypeCodeCache&) = delete;
    ZELTypeCodeCache& operator=(const ZELTypeCodeCache&) = delete;

    // A copy of the cached code (one more reference); null when the kernel left the slot empty.
    ZELTypeCode_24_8 get() {
        // The slot stays the kernel's own type, which the kernel fills through a reference: the
        // test is the code's acquire load, paired with the kernel's release store, so a slot
        // seen filled is read whole and an empty one is left to the kernel to fill once.
        if (m_slot.isNull()) getCachedTypeCodeInit_24_8(m_first, m_second, m_slot);
        return m_slot;
    }

private:
    std::uint64_t m_first;
    std::uint64_t m_second;
    ZELTypeCode_24_8 m_slot;
};

// The type code whose id is the identifier of interface I: the code of a value that holds an
// interface handle.
template <class I>
ZELTypeCode_24_8 interfaceTypeCode() {
    static ZELTypeCodeCache cache(I::interfaceTypeId()->idFirst, I::interfaceTypeId()->idSecond);
    return cache.get();
}

}  // namespace ZEL
