// The host's text translation table of one plug-in: localized texts by key or by number.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"

namespace ZEL {
namespace Framework {

class ZELITextTranslationTableInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELITextTranslationTable)

    // Puts the text of `key`, with the placeholders filled from `args`, into `text`; a table
    // without that key leaves `text` empty.
    virtual void getMessage(ZEL::ZELResult_24_8& result, std::string key,
                            const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                            icu::UnicodeString& text) = 0;
    // The same for a numbered text.
    virtual void getMessageByNumber(ZEL::ZELResult_24_8& result, std::int32_t number,
                                    const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                    icu::UnicodeString& text) = 0;

protected:
    ~ZELITextTranslationTableInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
