#include "ZEL/ZELSequenceAllocator.h"

#include <atomic>
#include <cstdlib>

#include "KernelState.h"

namespace ZEL {
namespace Sequence {

namespace {
// Three pointers and a 32-bit count, padded to the pointer alignment.
constexpr std::size_t kHeaderSize = 3 * sizeof(void*) + sizeof(void*);
}  // namespace

void* allocSeqData_24_8() {
    void* header = std::malloc(kHeaderSize);
    if (header != nullptr)
        detail::kernelState().liveSequenceHeaders.fetch_add(1, std::memory_order_relaxed);
    return header;
}

void freeSeqData_24_8(void* header) {
    if (header == nullptr) return;
    detail::kernelState().liveSequenceHeaders.fetch_sub(1, std::memory_order_relaxed);
    std::free(header);
}

}  // namespace Sequence
}  // namespace ZEL
