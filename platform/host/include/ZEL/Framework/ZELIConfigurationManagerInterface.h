// The host's configuration manager: named configurations of settings.
#pragma once

#include <unicode/unistr.h>

#include "ZEL/Framework/ZELIConfigurationInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

class ZELIConfigurationManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIConfigurationManager)

    // Fills `configuration` (its old object released) with the configuration of that name; an
    // unknown name fails the result and leaves it null.
    virtual void getConfiguration(
        ZEL::ZELResult_24_8& result, icu::UnicodeString configurationName,
        ZEL::ZELSmartPointer<ZELIConfigurationInterface>& configuration) = 0;

protected:
    ~ZELIConfigurationManagerInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
