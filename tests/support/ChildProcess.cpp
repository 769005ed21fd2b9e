#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>

#include <gtest/gtest.h>

namespace dromla {
namespace testing {

namespace {

void flushOutput() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

}  // namespace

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
