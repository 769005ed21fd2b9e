// Localized texts of one plug-in, asked of the host's text translation table of that plug-in.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "ZEL/Framework/ZELITextTranslationTableInterface.h"
#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IPluginInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Finds the plug-in's table through the host once per `initialize` and asks it for texts.
// Nothing reports: without a table every lookup answers the generic failure code and leaves the
// text alone. Host exceptions pass to the caller. No lock: initialised before texts are read.
class DROMLA_API MessageHelper {
public:
    // Every handle null, no name, plug-in number -1.
    MessageHelper();
    // Member-wise: handles are shared (one more reference each) or taken over.
    MessageHelper(const MessageHelper& other);
    MessageHelper(MessageHelper&& other) noexcept;
    MessageHelper& operator=(const MessageHelper& other);
    MessageHelper& operator=(MessageHelper&& other) noexcept;
    // Releases every handle.
    ~MessageHelper();

    // Keeps the name and the provider (the old provider released, the new one referenced);
    // then, with a provider, finds the framework access, the plug-in record, its number and
    // its table through the host, releasing the handles they replace. Handles the host cannot
    // give keep their previous values.
    void initialize(std::string pluginName,
                    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>& provider);
    // The table's answer for the key (its text in `text`); without a table the generic failure
    // code and `text` untouched.
    ZEL::ZELResult_24_8 getMessage(std::string key, const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                   icu::UnicodeString& text);
    // The same for a numbered text.
    ZEL::ZELResult_24_8 getMessage(std::int32_t number,
                                   const ZEL::ZELSequence<ZEL::ZELAny_24_8>& args,
                                   icu::UnicodeString& text);

private:
    ZEL::ZELSmartPointer<IFrameworkAccessInterface> m_frameworkAccess;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> m_serviceProvider;
    std::string m_pluginName;
    std::int32_t m_pluginNumber;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELITextTranslationTableInterface> m_table;
    ZEL::ZELSmartPointer<IPluginInterface> m_plugin;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
