#include "bench/BenchServiceAccess.h"

#include <utility>

#include "ZEL/ZELResult_24_8.h"
#include "fakehost/HandOut.h"

namespace dromla {
namespace bench {

BenchServiceAccess::BenchServiceAccess(ZEL::Framework::ZELIServiceProviderInterface* provider,
                                       std::string serviceName, ZEL::ZELIServiceInterface* service)
    : m_provider(provider), m_serviceName(std::move(serviceName)), m_service(service) {}

ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>
BenchServiceAccess::getServiceProvider() {
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> provider;
    dromla::testing::handOut(provider, m_provider);
    return provider;
}

ZEL::ZELIService BenchServiceAccess::getService(ZEL::ZELResult_24_8& result,
                                                const std::string& serviceName) {
    ZEL::ZELIService service;
    const bool found = m_service != nullptr && serviceName == m_serviceName;
    dromla::testing::handOut(service, found ? m_service : nullptr);
    result.code = found ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    return service;
}

}  // namespace bench
}  // namespace dromla
