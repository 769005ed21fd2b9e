// One named configuration that the host's configuration manager keeps: settings by name.
#pragma once

#include <cstdint>

#include <unicode/unistr.h>

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {

class ZELIConfigurationInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIConfiguration)

    // Writes the setting's value to `value` (the empty text when the setting is not set);
    // `flags` is the host's and is passed as 0.
    virtual void getValue(ZEL::ZELResult_24_8& result, const icu::UnicodeString& settingName,
                          std::int32_t flags, icu::UnicodeString& value) = 0;

protected:
    ~ZELIConfigurationInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
