// Process-wide state of the kernel stand-in, shared by its sources.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ZEL/StandIn/KernelHost.h"
#include "ZEL/ZELException_24.h"

namespace ZEL {
namespace detail {

struct TypeCodeData {
    std::atomic<std::size_t> references{0};  // outside the table's own
    std::string name;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint32_t index = 0;

    static ZELTypeCode_24_8 adopt(TypeCodeData* data) noexcept {
        data->references.fetch_add(1, std::memory_order_relaxed);
        return ZELTypeCode_24_8(data);
    }

    // Fills the empty cache slot with a reference to `data` by one release store, the pair of
    // the acquire load in `isNull`: callers test the slot without the kernel's lock, and one that
    // sees it filled must also see the code behind it.
    static void fill(ZELTypeCode_24_8& slot, TypeCodeData* data) noexcept {
        data->references.fetch_add(1, std::memory_order_relaxed);
        __atomic_store_n(&slot.m_data, data, __ATOMIC_RELEASE);
    }
};

// Never destroyed: library statics release type codes and unregister creators while the
// process unloads, after this library's own statics could have gone.
struct KernelState {
    std::mutex mutex;
    std::vector<TypeCodeData*> codes;  // index - 1
    std::map<std::pair<std::uint64_t, std::uint64_t>, TypeCodeData*> codesById;
    std::map<std::string, TypeCodeData*> codesByName;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::size_t> initLookups;
    std::map<std::string, std::size_t> nameLookups;

    std::vector<std::pair<std::string, ZELException_24::Creator>> creators;
    StandIn::ErrorPolicy errorPolicy;
    std::vector<std::string> policyContexts;

    std::atomic<std::size_t> liveSequenceHeaders{0};
    std::atomic<std::size_t> liveResultData{0};
    std::atomic<std::size_t> liveExceptions{0};

    // The code for an id or a name, made on first use; the caller holds `mutex`.
    TypeCodeData* codeFor(std::uint64_t first, std::uint64_t second, const std::string& name);
};

KernelState& kernelState();

}  // namespace detail
}  // namespace ZEL
