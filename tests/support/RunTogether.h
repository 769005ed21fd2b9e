// Starts several threads at one moment, for tests of first uses that race.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace dromla {
namespace testing {

// Runs `body(i)` for every i below `count`, each on a thread of its own; the threads wait at a
// start gate that opens once all are made, so their first steps meet. Returns when all ended.
// The gate orders each thread only after the starting thread, not after one another.
template <class Body>
void runTogether(std::size_t count, const Body& body) {
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        threads.emplace_back([&go, &body, i] {
            while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
            body(i);
        });
    }
    go.store(true, std::memory_order_release);
    for (std::thread& thread : threads) thread.join();
}

}  // namespace testing
}  // namespace dromla
