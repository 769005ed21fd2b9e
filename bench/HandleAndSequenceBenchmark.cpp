// Handles against std::shared_ptr, sequences against std::vector, side by side in one run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/OutOfLineHostObject.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSequence.h"

namespace {

using dromla::bench::OutOfLineHostObject;

// The handle reaches its object only through the interface, and the object's counting lives in
// another library, as a host object's does; std::shared_ptr counts in code the compiler inlines.
void HandleCopyDestroy(benchmark::State& state) {
    const std::unique_ptr<OutOfLineHostObject> object = OutOfLineHostObject::make();
    ZEL::ZELIService handle;
    handle.ptr = object.get();
    handle.ptr->addRef();
    for (auto _ : state) {
        ZEL::ZELIService copy(handle);
        benchmark::DoNotOptimize(copy.ptr);
    }
    if (object->references() != 1)
        state.SkipWithError("a copied handle did not give its reference back");
}
BENCHMARK(HandleCopyDestroy);

void SharedPtrCopyDestroy(benchmark::State& state) {
    auto shared = std::make_shared<int>(1);
    for (auto _ : state) {
        std::shared_ptr<int> copy(shared);
        benchmark::DoNotOptimize(copy.get());
    }
    if (shared.use_count() != 1) state.SkipWithError("a copy did not give its count back");
}
BENCHMARK(SharedPtrCopyDestroy);

// Both sources hold 0, 1, 2, ... so that every copy moves the same values.
ZEL::ZELSequence<std::int32_t> makeSequence(std::int64_t count) {
    ZEL::ZELSequence<std::int32_t> sequence;
    sequence.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) sequence.push_back(static_cast<std::int32_t>(i));
    return sequence;
}

std::vector<std::int32_t> makeVector(std::int64_t count) {
    std::vector<std::int32_t> vector;
    vector.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) vector.push_back(static_cast<std::int32_t>(i));
    return vector;
}

// Copy, then write one element: the same work for both, since the sequence makes its copy at
// the write. This is the pair to compare.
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

void VectorCopyThenWrite(benchmark::State& state) {
    const std::vector<std::int32_t> source = makeVector(state.range(0));
    for (auto _ : state) {
        std::vector<std::int32_t> copy(source);
        copy[0] = 42;
        benchmark::DoNotOptimize(copy.data());
    }
    if (source[0] != 0) state.SkipWithError("a write through a copy reached the source");
}
BENCHMARK(VectorCopyThenWrite)->Arg(1)->Arg(100)->Arg(10000);

// A copy that is only read: not the same work. The sequence shares the source's block (one count
// up and one down, whatever the length) while the vector copies every element, so the pair shows
// what copy-on-write saves a reader, not which container copies faster.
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

void VectorCopy(benchmark::State& state) {
    const std::vector<std::int32_t> source = makeVector(state.range(0));
    for (auto _ : state) {
        std::vector<std::int32_t> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(VectorCopy)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
