// The child-process runner: a leak in a body that runs in a child is reported, although the
// child ends without the exit-time leak check.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace {

using dromla::testing::childProcessesCheckLeaks;
using dromla::testing::expectInChildProcess;

// Allocates blocks and forgets them; out of line, so no register or frame of the caller keeps
// an address.
__attribute__((noinline)) void leakBlocks() {
    for (int i = 0; i < 8; ++i) {
        int* volatile block = new int[64];
        block[0] = i;
    }
}

TEST(ChildProcess, ALeakInTheChildsBodyFailsTheChild) {
    if (!childProcessesCheckLeaks()) GTEST_SKIP() << "only builds with AddressSanitizer check";
    // The leak report the child prints is expected here; the parent allocates nothing.
    EXPECT_NONFATAL_FAILURE(expectInChildProcess(leakBlocks), "the child process failed");
}

TEST(ChildProcess, ABodyThatFreesWhatItTakesPasses) {
    expectInChildProcess([] {
        int* block = new int[64];
        block[0] = 1;
        delete[] block;
    });
}

}  // namespace
