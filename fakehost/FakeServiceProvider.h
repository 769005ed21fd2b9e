// A fake host service provider: services installed by key, every lookup recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Hands out a new reference to the object installed under a key (result code 0), or leaves the
// handle null (generic failure code) for a key it does not know. It holds no reference to the
// installed objects itself, so installing a fake leaves the reference balance untouched; the
// fakes must outlive the provider's use (make them with the fixture's `make<T>()`).
class FakeServiceProvider : public FakeHostObject<ZEL::Framework::ZELIServiceProviderInterface> {
public:
    explicit FakeServiceProvider(std::string name = "FakeServiceProvider");

    // Serves `object` under `key` from now on (replacing what was there).
    template <class Fake>
    void setService(const std::string& key, Fake& object) {
        setServiceObject(key, object.asService());
    }
    // Serves a plain host object pointer under `key` (null: the key answers null).
    void setServiceObject(const std::string& key, ZEL::ZELIServiceInterface* object);
    // Forgets `key`: later lookups answer null.
    void removeService(const std::string& key);
    // Lookups of `key` run `thrower` (which is expected to throw) instead of answering.
    void throwOnLookup(const std::string& key, std::function<void()> thrower);
    // Lookups of `key` answer `code` instead of the usual one (whether a handle comes back
    // stays as installed).
    void setResultCode(const std::string& key, std::int32_t code);

    // Every key asked for, in order.
    std::vector<std::string> requestedKeys() const;
    // Every second name that came with a lookup, in order.
    std::vector<std::string> requestedQualifiers() const;
    // How often `key` was asked for.
    int requestCount(const std::string& key) const;
    // Forgets the recorded lookups.
    void clearRequests();

    void getService(ZEL::ZELResult_24_8& result, std::string serviceName, std::string qualifier,
                    ZEL::ZELIService& service) override;

private:
    mutable std::mutex m_lock;
    std::map<std::string, ZEL::ZELIServiceInterface*> m_services;
    std::map<std::string, std::function<void()>> m_throwers;
    std::map<std::string, std::int32_t> m_codes;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_qualifiers;
};

}  // namespace testing
}  // namespace dromla
