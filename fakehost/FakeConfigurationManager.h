// A fake host configuration manager: configurations by name, every question recorded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIConfigurationManagerInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

// Hands out the configuration given for a name (one new reference; the manager holds none) with
// code 0, or null with the generic failure. A name may also be made to fail while it still
// hands out its configuration, as a host that reports trouble may.
class FakeConfigurationManager
    : public FakeHostObject<ZEL::Framework::ZELIConfigurationManagerInterface> {
public:
    explicit FakeConfigurationManager(std::string name = "FakeConfigurationManager")
        : FakeHostObject(std::move(name)) {}

    void setConfiguration(const icu::UnicodeString& name,
                          ZEL::Framework::ZELIConfigurationInterface* configuration) {
        m_configurations[name] = configuration;
    }
    // Questions for `name` answer this code from now on.
    void setResultCode(const icu::UnicodeString& name, std::int32_t code) { m_codes[name] = code; }
    // Every configuration name asked for, in order.
    const std::vector<icu::UnicodeString>& questions() const noexcept { return m_questions; }

    void getConfiguration(
        ZEL::ZELResult_24_8& result, icu::UnicodeString configurationName,
        ZEL::ZELSmartPointer<ZEL::Framework::ZELIConfigurationInterface>& configuration) override {
        m_questions.push_back(configurationName);
        auto found = m_configurations.find(configurationName);
        handOut(configuration, found != m_configurations.end() ? found->second : nullptr);
        auto code = m_codes.find(configurationName);
        if (code != m_codes.end()) {
            result.code = code->second;
        } else {
            result.code = configuration ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
        }
    }

private:
    std::map<icu::UnicodeString, ZEL::Framework::ZELIConfigurationInterface*> m_configurations;
    std::map<icu::UnicodeString, std::int32_t> m_codes;
    std::vector<icu::UnicodeString> m_questions;
};

}  // namespace testing
}  // namespace dromla
