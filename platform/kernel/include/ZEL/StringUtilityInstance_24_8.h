// String conversions of the framework kernel, over ICU.
#pragma once

#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELKernelExport.h"

namespace ZEL {

// 8-bit texts are UTF-8; wide texts hold one code point per element (UTF-32 here).
class ZEL_KERNEL_API StringUtilityInstance_24_8 {
public:
    // `utf8` false asks for the system's 8-bit code page, which is UTF-8 on this platform.
    std::string stringFromUString(const icu::UnicodeString& text, bool utf8) const;
    std::wstring wstringFromUString(const icu::UnicodeString& text) const;
    icu::UnicodeString ustringFromString(const std::string& text) const;
    // "true", "yes", "on" and "1" (any case, surrounding blanks ignored) are true.
    bool stringToBool(const std::string& text) const;
};

namespace StringUtility {
// The process-wide instance.
ZEL_KERNEL_API StringUtilityInstance_24_8& baseStringUtilityInstance_24_8();
}  // namespace StringUtility

}  // namespace ZEL
