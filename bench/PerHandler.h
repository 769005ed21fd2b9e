// The time per handler of a run whose every iteration works on state.range(0) handlers.
#pragma once

#include <benchmark/benchmark.h>

namespace dromla {
namespace bench {

// Shown as "per_handler", beside the time per iteration.
inline void reportPerHandler(benchmark::State& state) {
    state.counters["per_handler"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench
}  // namespace dromla
