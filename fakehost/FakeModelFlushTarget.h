// A fake framework object with pending model work, completed by flushPending.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IModelFlushTarget.h"

namespace dromla {
namespace testing {

// `onCall` runs inside each flush with "flushPending".
class FakeModelFlushTarget : public FakeHostObject<orvo::kelda::appfw::IModelFlushTarget> {
public:
    explicit FakeModelFlushTarget(std::string name = "FakeModelFlushTarget")
        : FakeHostObject(std::move(name)) {}

    // Adds `count` pieces of pending work.
    void addPending(int count) { m_pending += count; }
    int pending() const noexcept { return m_pending; }
    void onCall(std::function<void(const std::string&)> hook) { m_hook = std::move(hook); }

    void flushPending() override {
        if (m_hook) m_hook("flushPending");
        m_pending = 0;
    }

private:
    std::function<void(const std::string&)> m_hook;
    int m_pending = 0;
};

}  // namespace testing
}  // namespace dromla
