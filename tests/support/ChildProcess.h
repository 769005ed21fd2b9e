// Runs part of a test in a forked copy of the test process.
#pragma once

#include <functional>

namespace dromla {
namespace testing {

// Runs `body` in a child process forked from this one and expects it to end without a failed
// assertion (failures are printed by the child as they happen). For state of the library that
// only ever goes one way in a process, such as the logging configuration and the cached host
// logger: the child starts from the parent's state, so tests that use this keep that state out
// of the parent process. Fork only while no other thread runs. In builds with
// AddressSanitizer the child runs the leak check before it ends, and a leak fails it too.
void expectInChildProcess(const std::function<void()>& body);

// True when children run the leak check before they end (builds with AddressSanitizer).
bool childProcessesCheckLeaks() noexcept;

}  // namespace testing
}  // namespace dromla
