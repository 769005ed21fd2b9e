// A localized text of the plug-in: a text key or message number, a default, the resolved text.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/appframe/pluginsupport/helpers/MessageHelper.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Resolved through the shared message helper on first read and kept; a number other than 0
// always wins over the key. A text the host has no entry for is its default text; nothing
// reports a failure, host exceptions pass to the caller. One object per thread at a time.
class DROMLA_API LocalStr {
public:
    // A numbered text; the key stays empty.
    LocalStr(int id, const std::string& defaultText);
    // A text by key; the number is 0.
    LocalStr(std::string key, const std::string& defaultText);
    // Member-wise over number, key, default and resolved text: a copy of a resolved text does
    // not ask the host again.
    LocalStr(const LocalStr& other);
    // Member-wise; the source's key and default are left empty.
    LocalStr(LocalStr&& other) noexcept;
    LocalStr& operator=(const LocalStr& other);
    LocalStr& operator=(LocalStr&& other) noexcept;
    ~LocalStr();

    // Points the shared message helper at the host's table of "ORVO.DromlaPlugin" through
    // `provider` (a reference is kept); a null provider only replaces the kept provider.
    static void initialize(
        ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>& provider);

    // The resolved text (a copy); resolves and keeps it while the kept text is empty.
    icu::UnicodeString getUStr();
    // `getUStr()` as 8-bit text.
    std::string getStr();
    // `getUStr()` as wide text.
    std::wstring getWStr();
    // Resolves anew with these placeholder arguments and keeps the answer, even an empty one.
    LocalStr& format(const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args);

protected:
    // One resolution: the table's text, or the default text when the table gives none.
    icu::UnicodeString loadRes(const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args);

    // The message helper every text resolves through; built empty at load.
    static orvo::kelda::appfw::MessageHelper m_msgHelper;

private:
    std::int32_t m_id;
    std::string m_key;
    std::string m_defaultText;
    icu::UnicodeString m_text;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
