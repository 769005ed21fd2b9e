// A fake host transaction broker: counts its begins and ends.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerInterface.h"

namespace dromla {
namespace testing {

// `onCall` runs inside each begin and end with "begin" or "end", so a test can see where the
// broker's calls fall among other host calls.
class FakeTransactionBroker
    : public FakeHostObject<orvo::kelda::appfw::ZELITransactionBrokerInterface> {
public:
    explicit FakeTransactionBroker(std::string name = "FakeTransactionBroker")
        : FakeHostObject(std::move(name)) {}

    void onCall(std::function<void(const std::string&)> hook) { m_hook = std::move(hook); }
    int begins() const noexcept { return m_begins; }
    int ends() const noexcept { return m_ends; }

    void begin(ZEL::ZELResult_24_8& result) override {
        ++m_begins;
        if (m_hook) m_hook("begin");
        result.code = 0;
    }
    void end(ZEL::ZELResult_24_8& result) override {
        ++m_ends;
        if (m_hook) m_hook("end");
        result.code = 0;
    }

private:
    std::function<void(const std::string&)> m_hook;
    int m_begins = 0;
    int m_ends = 0;
};

}  // namespace testing
}  // namespace dromla
