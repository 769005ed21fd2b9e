// The host's service provider: services by dotted key.
#pragma once

#include <string>

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIService.h"

namespace ZEL {
namespace Framework {

class ZELIServiceProviderInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_Framework_ZELIServiceProvider)

    // Fills `service` (released first by the callee's assignment) with the service of that
    // key, or leaves it null when the host has none. `qualifier` is always "".
    virtual void getService(ZEL::ZELResult_24_8& result, std::string serviceName, std::string qualifier,
                            ZEL::ZELIService& service) = 0;

protected:
    ~ZELIServiceProviderInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
