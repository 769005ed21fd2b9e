// A host fixture with a fake service provider installed into the library's service lookup.
#pragma once

#include <string>

#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {

// Empties the library's service cache, takes its provider handles back (by installing an
// access object that has no provider) and empties the localized texts' message helper, so that
// the library holds no host object any more.
void resetLibraryServices();

// SetUp makes a provider and an access object, hands the access to
// `ServiceHelper::setZELServiceAccess`, and registers `resetLibraryServices` for tear-down.
// Services are installed by key with `installService`.
class ServiceHostFixture : public HostFixture {
protected:
    void SetUp() override;

    FakeServiceProvider& provider() { return *m_provider; }
    FakeServiceAccess& access() { return *m_access; }
    // Serves `object` under `key` (the provider takes no reference of its own).
    template <class Fake>
    void installService(const std::string& key, Fake& object) {
        m_provider->setService(key, object);
    }

private:
    FakeServiceProvider* m_provider = nullptr;
    FakeServiceAccess* m_access = nullptr;
};

}  // namespace testing
}  // namespace dromla
