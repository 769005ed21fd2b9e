// A fake host text translation table: texts by key and by number, every question recorded.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELITextTranslationTableInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// A text may hold placeholders "{0}", "{1}", ...: each is replaced by the argument at that
// index when it is a text (8-bit or Unicode) or a 32-bit number. An unknown key or number leaves
// the out text as it came and answers the generic failure code.
class FakeTextTranslationTable
    : public FakeHostObject<ZEL::Framework::ZELITextTranslationTableInterface> {
public:
    explicit FakeTextTranslationTable(std::string name = "FakeTextTranslationTable");

    void setText(const std::string& key, const icu::UnicodeString& text) { m_byKey[key] = text; }
    void setText(std::int32_t number, const icu::UnicodeString& text) { m_byNumber[number] = text; }

    // Keys and numbers asked for, in order, and the argument count of each question.
    const std::vector<std::string>& keyRequests() const { return m_keyRequests; }
    const std::vector<std::int32_t>& numberRequests() const { return m_numberRequests; }
    const std::vector<std::size_t>& argumentCounts() const { return m_argumentCounts; }
    int requestCount() const { return static_cast<int>(m_argumentCounts.size()); }

    void getMessage(ZEL::ZELResult_24_8& result, std::string key,
                    const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                    icu::UnicodeString& text) override;
    void getMessageByNumber(ZEL::ZELResult_24_8& result, std::int32_t number,
                            const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                            icu::UnicodeString& text) override;

private:
    static void answer(const icu::UnicodeString* found,
                       const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args, ZEL::ZELResult_24_8& result,
                       icu::UnicodeString& text);

    std::map<std::string, icu::UnicodeString> m_byKey;
    std::map<std::int32_t, icu::UnicodeString> m_byNumber;
    std::vector<std::string> m_keyRequests;
    std::vector<std::int32_t> m_numberRequests;
    std::vector<std::size_t> m_argumentCounts;
};

}  // namespace testing
}  // namespace dromla
