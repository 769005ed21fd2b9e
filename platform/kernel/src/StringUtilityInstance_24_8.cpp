/*
 * Converts text between ICU strings, UTF-8 and wide strings and reads flags from words; callers
 * share one instance, built on first use.
 */
#include "ZEL/StringUtilityInstance_24_8.h"

#include <algorithm>
#include <cctype>

namespace ZEL {

std::string StringUtilityInstance_24_8::stringFromUString(const icu::UnicodeString& text,
                                                          bool) const {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::wstring StringUtilityInstance_24_8::wstringFromUString(const icu::UnicodeString& text) const {
    std::wstring out;
    out.reserve(static_cast<std::size_t>(text.length()));
    // Steps by code point, not by UTF-16 unit, so a surrogate pair gives one element: U+1F600 is
    // two units but one pass, which makes the reserved length an upper bound.
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        out.push_back(static_cast<wchar_t>(text.char32At(i)));
    return out;
}

icu::UnicodeString StringUtilityInstance_24_8::ustringFromString(const std::string& text) const {
    return icu::UnicodeString::fromUTF8(text);
}

// Ignores case and outer white space: " Yes " becomes "yes" and gives true. An unlisted word gives
// false.
bool StringUtilityInstance_24_8::stringToBool(const std::string& text) const {
    auto first =
        std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
                    return std::isspace(c);
                }).base();
    // In blank text `first` is the end and `last` the beginning, so no range may be built from
    // them; the word stays empty.
    std::string word = first < last ? std::string(first, last) : std::string();
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return word == "true" || word == "yes" || word == "on" || word == "1";
}

namespace StringUtility {

StringUtilityInstance_24_8& baseStringUtilityInstance_24_8() {
    static StringUtilityInstance_24_8 instance;
    return instance;
}

}  // namespace StringUtility
}  // namespace ZEL
