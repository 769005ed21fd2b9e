#include "fakehost/FakeTextTranslationTable.h"

#include <string>
#include <utility>

#include "framework/zel/ZELAnyValues.h"

namespace dromla {
namespace testing {

namespace {

icu::UnicodeString argumentText(const ZEL::ZELAny_24_8& any) {
    icu::UnicodeString unicode;
    if (ZEL::readUStringAny(any, unicode)) return unicode;
    std::string text;
    if (ZEL::readStringAny(any, text)) return icu::UnicodeString::fromUTF8(text);
    std::int32_t number = 0;
    if (ZEL::readInt32Any(any, number)) return icu::UnicodeString::fromUTF8(std::to_string(number));
    return icu::UnicodeString();
}

}  // namespace

FakeTextTranslationTable::FakeTextTranslationTable(std::string name)
    : FakeHostObject(std::move(name)) {}

void FakeTextTranslationTable::getMessage(ZEL::ZELResult_24_8& result, std::string key,
                                          const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                          icu::UnicodeString& text) {
    m_keyRequests.push_back(key);
    m_argumentCounts.push_back(args.size());
    auto found = m_byKey.find(key);
    answer(found == m_byKey.end() ? nullptr : &found->second, args, result, text);
}

void FakeTextTranslationTable::getMessageByNumber(ZEL::ZELResult_24_8& result, std::int32_t number,
                                                  const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                                  icu::UnicodeString& text) {
    m_numberRequests.push_back(number);
    m_argumentCounts.push_back(args.size());
    auto found = m_byNumber.find(number);
    answer(found == m_byNumber.end() ? nullptr : &found->second, args, result, text);
}

void FakeTextTranslationTable::answer(const icu::UnicodeString* found,
                                      const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                      ZEL::ZELResult_24_8& result, icu::UnicodeString& text) {
    if (found == nullptr) {
        result.code = ZEL::ZELResult_24_8::kGenericFailure;
        return;
    }
    text = *found;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const icu::UnicodeString placeholder =
            icu::UnicodeString::fromUTF8("{" + std::to_string(i) + "}");
        text.findAndReplace(placeholder, argumentText(args[i]));
    }
    result.code = 0;
}

}  // namespace testing
}  // namespace dromla
