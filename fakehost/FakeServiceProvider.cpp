#include "fakehost/FakeServiceProvider.h"

#include <algorithm>
#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeServiceProvider::FakeServiceProvider(std::string name) : FakeHostObject(std::move(name)) {}

void FakeServiceProvider::setServiceObject(const std::string& key,
                                           ZEL::ZELIServiceInterface* object) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_services[key] = object;
}

void FakeServiceProvider::removeService(const std::string& key) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_services.erase(key);
}

void FakeServiceProvider::throwOnLookup(const std::string& key, std::function<void()> thrower) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_throwers[key] = std::move(thrower);
}

void FakeServiceProvider::setResultCode(const std::string& key, std::int32_t code) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_codes[key] = code;
}

std::vector<std::string> FakeServiceProvider::requestedKeys() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_keys;
}

std::vector<std::string> FakeServiceProvider::requestedQualifiers() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_qualifiers;
}

int FakeServiceProvider::requestCount(const std::string& key) const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(std::count(m_keys.begin(), m_keys.end(), key));
}

void FakeServiceProvider::clearRequests() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_keys.clear();
    m_qualifiers.clear();
}

void FakeServiceProvider::getService(ZEL::ZELResult_24_8& result, std::string serviceName,
                                     std::string qualifier, ZEL::ZELIService& service) {
    std::function<void()> thrower;
    ZEL::ZELIServiceInterface* object = nullptr;
    bool ownCode = false;
    std::int32_t code = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_keys.push_back(serviceName);
        m_qualifiers.push_back(qualifier);
        auto throwing = m_throwers.find(serviceName);
        if (throwing != m_throwers.end()) thrower = throwing->second;
        auto found = m_services.find(serviceName);
        if (found != m_services.end()) object = found->second;
        auto answer = m_codes.find(serviceName);
        ownCode = answer != m_codes.end();
        if (ownCode) code = answer->second;
    }
    if (thrower) thrower();
    handOut(service, object);
    if (!ownCode) code = object != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    result.code = code;
}

}  // namespace testing
}  // namespace dromla
