// The host's service access object: the plug-in's way to the service provider and to services
// by name. Handed around as a plain pointer that is never released.
#pragma once

#include <string>

#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

class ZELIServiceAccess {
public:
    // A new reference to the host's service provider (null when there is none).
    virtual ZEL::ZELSmartPointer<ZELIServiceProviderInterface> getServiceProvider() = 0;
    // A new reference to the service of that name, null when the host has none.
    virtual ZEL::ZELIService getService(ZEL::ZELResult_24_8& result, const std::string& serviceName) = 0;

protected:
    ~ZELIServiceAccess() = default;
};

}  // namespace Framework
}  // namespace ZEL
