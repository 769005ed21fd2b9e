// The benchmarks' host service access: the way to one provider, and one service by name.
#pragma once

#include <string>

#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "framework/zel/ZELIService.h"

namespace dromla {
namespace bench {

// A plain object, as the host's is (never released). Records nothing, so that a run of any
// length costs the same per call.
class BenchServiceAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    // Hands out new references to `provider` (a null handle without one) and to `service` under
    // `serviceName` (a null handle for every other name, or without one).
    explicit BenchServiceAccess(ZEL::Framework::ZELIServiceProviderInterface* provider,
                                std::string serviceName = std::string(),
                                ZEL::ZELIServiceInterface* service = nullptr);
    virtual ~BenchServiceAccess() = default;

    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override;
    ZEL::ZELIService getService(ZEL::ZELResult_24_8& result,
                                const std::string& serviceName) override;

private:
    ZEL::Framework::ZELIServiceProviderInterface* m_provider;
    std::string m_serviceName;
    ZEL::ZELIServiceInterface* m_service;
};

}  // namespace bench
}  // namespace dromla
