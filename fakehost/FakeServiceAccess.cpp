#include "fakehost/FakeServiceAccess.h"

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

void FakeServiceAccess::setProvider(FakeServiceProvider* provider) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_provider = provider;
}

void FakeServiceAccess::setServiceObject(const std::string& name,
                                         ZEL::ZELIServiceInterface* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_services[name] = object;
}

int FakeServiceAccess::providerRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_providerRequests;
}

std::vector<std::string> FakeServiceAccess::requestedServices() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requested;
}

ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface>
FakeServiceAccess::getServiceProvider() {
    FakeServiceProvider* provider = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_providerRequests;
        provider = m_provider;
    }
    if (provider == nullptr) return {};
    return provider->handle<ZEL::Framework::ZELIServiceProviderInterface>();
}

ZEL::ZELIService FakeServiceAccess::getService(ZEL::ZELResult_24_8& result,
                                               const std::string& serviceName) {
    ZEL::ZELIServiceInterface* object = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requested.push_back(serviceName);
        auto found = m_services.find(serviceName);
        if (found != m_services.end()) object = found->second;
    }
    ZEL::ZELIService service;
    handOut(service, object);
    result.code = object != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    return service;
}

}  // namespace testing
}  // namespace dromla
