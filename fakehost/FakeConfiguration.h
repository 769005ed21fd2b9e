// A fake host configuration: settings by name, every question recorded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIConfigurationInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// An unset setting answers the empty text with the generic failure code.
class FakeConfiguration : public FakeHostObject<ZEL::Framework::ZELIConfigurationInterface> {
public:
    struct Question {
        icu::UnicodeString settingName;
        // Kept for the record only: getValue looks a setting up by its name alone, whatever the
        // flags.
        std::int32_t flags;
    };

    explicit FakeConfiguration(std::string name = "FakeConfiguration")
        : FakeHostObject(std::move(name)) {}

    // A later call for the same name replaces the value. An empty text still counts as set, so
    // getValue answers it with code 0.
    void setValue(const icu::UnicodeString& settingName, const icu::UnicodeString& value) {
        m_values[settingName] = value;
    }
    const std::vector<Question>& questions() const noexcept { return m_questions; }

    void getValue(ZEL::ZELResult_24_8& result, const icu::UnicodeString& settingName,
                  std::int32_t flags, icu::UnicodeString& value) override {
        // Recorded before the lookup, so questions() also lists the names that turn out to be
        // unset.
        m_questions.push_back(Question{settingName, flags});
        auto found = m_values.find(settingName);
        if (found == m_values.end()) {
            // Wipes what the caller's text held before, so an old value can't pass for an answer.
            value.remove();
            result.code = ZEL::ZELResult_24_8::kGenericFailure;
            return;
        }
        value = found->second;
        result.code = 0;
    }

private:
    std::map<icu::UnicodeString, icu::UnicodeString> m_values;
    std::vector<Question> m_questions;
};

}  // namespace testing
}  // namespace dromla
