// Handles against std::shared_ptr, sequences against std::vector, side by side in one run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/CountedHostObject.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSequence.h"

namespace {

using CountedObject = dromla::bench::CountedHostObject<ZEL::ZELIServiceInterface>;

// The loop's copies come and go in pairs of reference steps on the stack object, whose count must
// be back at the handle's one reference afterwards.
void HandleCopyDestroy(benchmark::State& state) {
    CountedObject object;
    ZEL::ZELIService handle;
    handle.ptr = &object;
    // Setting ptr counts nothing by itself, so the handle's own reference is added here; this is
    // the 1 that the check after the loop expects while the handle is still alive.
    handle.ptr->addRef();
    for (auto _ : state) {
        ZEL::ZELIService copy(handle);
        benchmark::DoNotOptimize(copy.ptr);
    }
    if (object.references() != 1)
        state.SkipWithError("a copied handle did not give its reference back");
}
BENCHMARK(HandleCopyDestroy);

// The baseline for HandleCopyDestroy: each pass raises the shared count from 1 to 2 and drops it
// back when the copy leaves scope.
void SharedPtrCopyDestroy(benchmark::State& state) {
    auto shared = std::make_shared<int>(1);
    for (auto _ : state) {
        std::shared_ptr<int> copy(shared);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(SharedPtrCopyDestroy);

// Fills the sequence with 0 to count - 1, so element 0 is always 0; SequenceCopyThenWrite relies
// on that to notice a stray write.
ZEL::ZELSequence<std::int32_t> makeSequence(std::int64_t count) {
    ZEL::ZELSequence<std::int32_t> sequence;
    sequence.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) sequence.push_back(static_cast<std::int32_t>(i));
    return sequence;
}

void SequenceCopy(benchmark::State& state) {
    const auto source = makeSequence(state.range(0));
    for (auto _ : state) {
        ZEL::ZELSequence<std::int32_t> copy(source);
        benchmark::DoNotOptimize(copy.begin());
    }
    // Each copy died with its iteration, so only the source should still hold the block.
    if (source.useCount() != 1) state.SkipWithError("a copy did not give the shared block back");
}
BENCHMARK(SequenceCopy)->Arg(1)->Arg(100)->Arg(10000);

// Every pass allocates and copies all elements: 40,000 bytes at the largest argument.
void VectorCopy(benchmark::State& state) {
    const std::vector<std::int32_t> source(static_cast<std::size_t>(state.range(0)), 7);
    for (auto _ : state) {
        std::vector<std::int32_t> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(VectorCopy)->Arg(1)->Arg(100)->Arg(10000);

// Copy, then write one element: the sequence pays for its copy here.
void SequenceCopyThenWrite(benchmark::State& state) {
    const auto source = makeSequence(state.range(0));
    for (auto _ : state) {
        ZEL::ZELSequence<std::int32_t> copy(source);
        // Needs at least one element, which the smallest argument, 1, provides; 42 differs from
        // the source's 0, so a write into a shared block would show.
        copy.at(0) = 42;
        benchmark::DoNotOptimize(copy.begin());
    }
    // The copies wrote into blocks of their own: the source still holds what it was made with.
    if (source[0] != 0 || source.useCount() != 1)
        state.SkipWithError("a write through a copy reached the source");
}
BENCHMARK(SequenceCopyThenWrite)->Arg(1)->Arg(100)->Arg(10000);

// Here the elements are already copied at construction, so the write adds just one store.
void VectorCopyThenWrite(benchmark::State& state) {
    const std::vector<std::int32_t> source(static_cast<std::size_t>(state.range(0)), 7);
    for (auto _ : state) {
        std::vector<std::int32_t> copy(source);
        copy[0] = 42;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(VectorCopyThenWrite)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
