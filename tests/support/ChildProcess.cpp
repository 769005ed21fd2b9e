#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>

#include <gtest/gtest.h>

#include "tests/support/LeakSanitizer.h"

namespace dromla {
namespace testing {

namespace {

void flushOutput() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// The exit code of a child whose body left memory unreachable.
constexpr int kLeakedCode = 3;

// Runs the leak check that a normal exit would run and `_exit` skips: true when it found a leak
// (it has printed it).
bool leakCheckFindsLeaks() {
#ifdef DROMLA_LEAK_SANITIZER
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

}  // namespace

bool childProcessesCheckLeaks() noexcept {
#ifdef DROMLA_LEAK_SANITIZER
    return true;
#else
    return false;
#endif
}

void expectInChildProcess(const std::function<void()>& body) {
    flushOutput();
    const pid_t child = fork();
    ASSERT_NE(child, -1) << "fork failed";
    if (child == 0) {
        int code = 0;
        try {
            body();
            code = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& error) {
            std::cerr << "child process: uncaught exception: " << error.what() << std::endl;
            code = 2;
        } catch (...) {
            std::cerr << "child process: uncaught exception" << std::endl;
            code = 2;
        }
        if (leakCheckFindsLeaks()) {
            std::cerr << "child process: the body leaked memory (the report is above)" << std::endl;
            if (code == 0) code = kLeakedCode;
        }
        flushOutput();
        // No exit handlers: the parent's objects, copied into the child, are not the child's to
        // clean up.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child process failed (its messages are above), status " << status;
}

}  // namespace testing
}  // namespace dromla
