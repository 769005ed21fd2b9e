// Replaces the global operator new and delete of the program that links this: allocations come
// from malloc, and the one a test chose throws instead. The library, loaded into the same
// process, allocates through these too.
#include "tests/support/AllocationFailure.h"

#include <cstdlib>
#include <new>

namespace {

// Counts down to the allocation to refuse; 0 when nothing is armed.
thread_local std::size_t t_countdown = 0;
thread_local bool t_happened = false;

void* allocate(std::size_t size) {
    if (t_countdown != 0 && --t_countdown == 0) {
        t_happened = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace dromla {
namespace testing {

AllocationFailure::AllocationFailure(std::size_t nth) noexcept {
    t_happened = false;
    t_countdown = nth;
}

AllocationFailure::~AllocationFailure() { t_countdown = 0; }

bool AllocationFailure::happened() const noexcept { return t_happened; }

}  // namespace testing
}  // namespace dromla

// The nothrow and aligned forms of the standard library come back to these, or to malloc and
// free themselves, so these are all a program needs to replace.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
