// Reference-counted type codes of the framework kernel, interned by 128-bit id or dotted name.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/ZELKernelExport.h"

namespace ZEL {

namespace detail {
struct TypeCodeData;
}

// A counted reference to one kernel type code; a default-constructed code is null. Copies add a
// reference, destruction drops one. The kernel keeps every code it ever made, so a code stays
// valid for the life of the process.
class ZEL_KERNEL_API ZELTypeCode_24_8 {
public:
    ZELTypeCode_24_8() noexcept = default;
    // Adds a reference to other's code.
    ZELTypeCode_24_8(const ZELTypeCode_24_8& other) noexcept;
    // Takes other's reference; other becomes null.
    ZELTypeCode_24_8(ZELTypeCode_24_8&& other) noexcept;
    ZELTypeCode_24_8& operator=(const ZELTypeCode_24_8& other) noexcept;
    ZELTypeCode_24_8& operator=(ZELTypeCode_24_8&& other) noexcept;
    // Drops the reference, if any.
    ~ZELTypeCode_24_8();

    // An acquire load: a type-code cache slot is tested without a lock while another thread may
    // be in `getCachedTypeCodeInit_24_8` filling it, and a slot seen filled must be seen whole.
    // The pointer stays a plain member, so the code keeps the one-pointer layout that callers'
    // slots have; the builtins give it atomic access without changing its type (C++17 has no
    // std::atomic_ref).
    bool isNull() const noexcept { return __atomic_load_n(&m_data, __ATOMIC_ACQUIRE) == nullptr; }
    // True when both name the same kernel type; two null codes are equal.
    bool equals(const ZELTypeCode_24_8& other) const noexcept { return m_data == other.m_data; }

    // The dotted name the code was looked up by, or empty when it was looked up by id.
    std::string getName() const;
    std::uint64_t getIdFirst() const noexcept;
    std::uint64_t getIdSecond() const noexcept;
    // The code's number in the kernel's table (0 for null); marshaller streams carry it.
    std::uint32_t getIndex() const noexcept;
    // The code with that number, or null.
    static ZELTypeCode_24_8 fromIndex(std::uint32_t index);

private:
    friend struct detail::TypeCodeData;
    explicit ZELTypeCode_24_8(detail::TypeCodeData* adopted) noexcept : m_data(adopted) {}
    void addRef() const noexcept;
    void release() noexcept;

    detail::TypeCodeData* m_data = nullptr;
};

// Fills an empty `cache` with the code of the 128-bit id (first, second); a filled one is left.
ZEL_KERNEL_API void getCachedTypeCodeInit_24_8(std::uint64_t first, std::uint64_t second,
                                               ZELTypeCode_24_8& cache);
// The code of a dotted type name.
ZEL_KERNEL_API ZELTypeCode_24_8 getCachedTypeCode_24_8(const std::string& typeName, bool);
// Codes of 8-bit and Unicode strings.
ZEL_KERNEL_API ZELTypeCode_24_8 getTC_ZEL_ZELString_24_8();
ZEL_KERNEL_API ZELTypeCode_24_8 getTC_ZEL_ZELUString_24_8();
// Codes of the plain values the variant's own constructors store.
ZEL_KERNEL_API ZELTypeCode_24_8 getTC_ZEL_ZELInt32_24_8();
ZEL_KERNEL_API ZELTypeCode_24_8 getTC_ZEL_ZELBool_24_8();

}  // namespace ZEL
