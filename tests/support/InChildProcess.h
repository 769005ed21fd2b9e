// Fixtures whose tests change process-wide state of the library run their bodies in a child
// process; this gives such a fixture the same end-of-test checks in the child.
#pragma once

#include <functional>

#include "tests/support/ChildProcess.h"

namespace dromla {
namespace testing {

// `inChild(body)` runs the body in a child process, then the fixture's tear-down there, so the
// reference checks of the host fixture see what the body left behind.
template <class Fixture>
class InChildProcess : public Fixture {
protected:
    void inChild(const std::function<void()>& body) {
        expectInChildProcess([&] {
            body();
            this->TearDown();
        });
    }
};

}  // namespace testing
}  // namespace dromla
