// A fake host service access: the way to a fake provider, and services by name.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ZEL/Framework/ZELIServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"

namespace dromla {
namespace testing {

// A plain object like the host's (no reference counting; the library never releases it).
// `getServiceProvider` hands out a new reference to the provider it was given, or a null handle
// when it has none; `getService` answers from its own table, like the provider.
class FakeServiceAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    explicit FakeServiceAccess(FakeServiceProvider* provider = nullptr) : m_provider(provider) {}
    virtual ~FakeServiceAccess() = default;

    // The provider handed out from now on (null: a null handle).
    void setProvider(FakeServiceProvider* provider);
    // Serves `object` under `name` through `getService` (no reference is taken).
    template <class Fake>
    void setService(const std::string& name, Fake& object) {
        setServiceObject(name, object.asService());
    }
    void setServiceObject(const std::string& name, ZEL::ZELIServiceInterface* object);

    // How often the provider was asked for.
    int providerRequests() const;
    // Every name asked of `getService`, in order.
    std::vector<std::string> requestedServices() const;

    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override;
    ZEL::ZELIService getService(ZEL::ZELResult_24_8& result,
                                const std::string& serviceName) override;

private:
    mutable std::mutex m_lock;
    FakeServiceProvider* m_provider;
    int m_providerRequests = 0;
    std::map<std::string, ZEL::ZELIServiceInterface*> m_services;
    std::vector<std::string> m_requested;
};

}  // namespace testing
}  // namespace dromla
