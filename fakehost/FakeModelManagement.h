// A fake of the base plug-in's model management service: saves the model, or refuses to.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/plugin/baseplugin/ZELIModelManagementInterface.h"

namespace dromla {
namespace testing {

// `onCall` runs inside each save with "saveModel". A refused save leaves the model unsaved.
class FakeModelManagement
    : public FakeHostObject<orvo::kelda::plugin::baseplugin::ZELIModelManagementInterface> {
public:
    explicit FakeModelManagement(std::string name = "FakeModelManagement")
        : FakeHostObject(std::move(name)) {}

    // Later saves answer with this code (0: the model is saved).
    void setSaveResultCode(std::int32_t code) { m_code = code; }
    int saveRequests() const noexcept { return m_requests; }
    int savedCount() const noexcept { return m_saved; }
    void onCall(std::function<void(const std::string&)> hook) { m_hook = std::move(hook); }

    void saveModel(ZEL::ZELResult_24_8& result) override {
        ++m_requests;
        if (m_hook) m_hook("saveModel");
        result.code = m_code;
        if (m_code == 0) ++m_saved;
    }

private:
    std::function<void(const std::string&)> m_hook;
    std::int32_t m_code = 0;
    int m_requests = 0;
    int m_saved = 0;
};

}  // namespace testing
}  // namespace dromla
