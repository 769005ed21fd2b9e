/*
 * Checks the text conversions and the boolean parser of a single shared utility object, which the
 * tests reach through one small accessor. Text goes from UTF-8 bytes into ICU's UTF-16 string,
 * then out again as bytes or as wide characters, and is compared with literals on the way. No test
 * leaves state behind for another.
 */
#include "ZEL/StringUtilityInstance_24_8.h"

#include <string>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

namespace dromla {
namespace testing {
namespace {

ZEL::StringUtilityInstance_24_8& utility() {
    return ZEL::StringUtility::baseStringUtilityInstance_24_8();
}

TEST(StringUtility, OneProcessWideInstance) {
    EXPECT_EQ(&utility(), &ZEL::StringUtility::baseStringUtilityInstance_24_8());
}

TEST(StringUtility, Utf8RoundTripKeepsNonAsciiText) {
    // "Grüße, Ωmega, 東京, 😀" in UTF-8.
    const std::string utf8 =
        "Gr\xC3\xBC\xC3\x9F"
        "e, \xCE\xA9mega, \xE6\x9D\xB1\xE4\xBA\xAC, \xF0\x9F\x98\x80";
    const icu::UnicodeString text = utility().ustringFromString(utf8);
    EXPECT_EQ(text, icu::UnicodeString(u"Gr\u00fc\u00dfe, \u03a9mega, \u6771\u4eac, \U0001F600"));
    // The second argument must make no difference for this text: both settings give back the same
    // bytes.
    EXPECT_EQ(utility().stringFromUString(text, true), utf8);
    EXPECT_EQ(utility().stringFromUString(text, false), utf8);
    EXPECT_EQ(utility().stringFromUString(icu::UnicodeString(), true), "");
    EXPECT_TRUE(utility().ustringFromString("").isEmpty());
}

TEST(StringUtility, WideStringHoldsOneElementPerCodePoint) {
    // The last character is a surrogate pair, so the text has five UTF-16 units but must give four
    // wide elements. That count needs a 32-bit wchar_t.
    const icu::UnicodeString text(u"a\u00e9\u6771\U0001F600");
    const std::wstring wide = utility().wstringFromUString(text);
    EXPECT_EQ(wide, std::wstring(L"a\u00e9\u6771\U0001F600"));
    EXPECT_EQ(wide.size(), 4u);
    EXPECT_TRUE(utility().wstringFromUString(icu::UnicodeString()).empty());
}

TEST(StringUtility, StringToBool) {
    struct Row {
        const char* text;
        bool expected;
    };
    // Outer whitespace and letter case are ignored, while unrecognised text such as "2" or "t rue"
    // gives false.
    const Row rows[] = {
        {"true", true},     {"TRUE", true},   {" yes ", true},  {"On", true},     {"1", true},
        {"\ttrue\n", true}, {"false", false}, {"0", false},     {"", false},      {"no", false},
        {"off", false},     {"2", false},     {"truex", false}, {"t rue", false}, {"   ", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(utility().stringToBool(row.text), row.expected) << '"' << row.text << '"';
}

}  // namespace
}  // namespace testing
}  // namespace dromla
