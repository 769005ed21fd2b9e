// A fake host transaction broker factory: hands out the broker it was given.
#pragma once

#include <string>
#include <utility>

#include "fakehost/FakeHostObject.h"
#include "fakehost/HandOut.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerFactoryInterface.h"

namespace dromla {
namespace testing {

class FakeTransactionBrokerFactory
    : public FakeHostObject<orvo::kelda::appfw::ZELITransactionBrokerFactoryInterface> {
public:
    explicit FakeTransactionBrokerFactory(std::string name = "FakeTransactionBrokerFactory")
        : FakeHostObject(std::move(name)) {}

    // The broker handed out from now on (no reference is taken; null: none).
    void setBroker(orvo::kelda::appfw::ZELITransactionBrokerInterface* broker) {
        m_broker = broker;
    }
    int creations() const noexcept { return m_creations; }

    void createBroker(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITransactionBrokerInterface>* broker) override {
        ++m_creations;
        handOut(*broker, m_broker);
        result.code = m_broker != nullptr ? 0 : ZEL::ZELResult_24_8::kGenericFailure;
    }

private:
    orvo::kelda::appfw::ZELITransactionBrokerInterface* m_broker = nullptr;
    int m_creations = 0;
};

}  // namespace testing
}  // namespace dromla
