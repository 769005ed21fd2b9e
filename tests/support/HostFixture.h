// The base fixture of host tests: a clean stand-in host, and a check at the end that every
// fake host object got back every reference it handed out, and no more.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeHostObject.h"
#include "framework/zel/ZELSmartPointer.h"

namespace dromla {
namespace testing {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Empties the stand-in host (service cache, kernel entry points, and whatever the hooks
    // added), then asserts that no fake holds a reference and none was released too often.
    void TearDown() override;

    // Makes a fake that the fixture owns until the test ends.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *object;
        m_owned.push_back(std::unique_ptr<void, void (*)(void*)>(
            object.release(), [](void* p) { delete static_cast<T*>(p); }));
        return ref;
    }

    // Puts a new reference to `object` (seen as I) into a host handle such as a service-cache
    // slot; the slot's old object is released.
    template <class I, class Fake>
    static void install(ZEL::ZELSmartPointer<I>& slot, Fake& object) {
        slot = object.template handle<I>();
    }

    // Runs at tear-down, newest first, before the reference check: for state of the library
    // or the stand-in that holds host objects between calls.
    void onTearDown(std::function<void()> hook) { m_hooks.push_back(std::move(hook)); }

private:
    std::vector<std::function<void()>> m_hooks;
    std::vector<std::unique_ptr<void, void (*)(void*)>> m_owned;
};

}  // namespace testing
}  // namespace dromla
