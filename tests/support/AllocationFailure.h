// Makes one chosen allocation of the calling thread fail, for tests of what a failed
// allocation leaves behind. Only a program that links dromla_allocation_failure has it.
#pragma once

#include <cstddef>

namespace dromla {
namespace testing {

// While it lives, the `nth` allocation made through operator new on this thread (1: the next)
// throws std::bad_alloc; every other allocation, and every other thread's, is served. Scopes do
// not nest. Keep assertions outside the scope: they allocate too.
class AllocationFailure {
public:
    explicit AllocationFailure(std::size_t nth) noexcept;
    // Disarms the failure if it has not happened yet.
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    // True once the chosen allocation was refused.
    bool happened() const noexcept;
};

// Runs `attempt` once for each allocation it makes, the first failing on the first run, the
// second on the second, and so on, until a run makes no more than the allocations before the
// failing one; after each run that met a failure, `check()` says what must hold. `attempt`
// catches what the failure raises. The failure is
// disarmed while `check` runs. Returns the number of runs that met a failure.
template <class Attempt, class Check>
std::size_t failEachAllocationOf(const Attempt& attempt, const Check& check) {
    for (std::size_t nth = 1;; ++nth) {
        bool failed = false;
        {
            AllocationFailure failure(nth);
            attempt();
            failed = failure.happened();
        }
        if (!failed) return nth - 1;
        check();
    }
}

}  // namespace testing
}  // namespace dromla
