// A fake factory of entity-reference objects: every object it makes is kept and each call recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "fakehost/FakeEntRef.h"
#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/IEntRefContainerFactoryInterface.h"

namespace dromla {
namespace testing {

// The objects live as long as the factory.
class FakeEntRefContainerFactory
    : public FakeHostObject<orvo::kelda::appfw::IEntRefContainerFactoryInterface> {
public:
    struct Call {
        FakeReferenceKey key;
        bool flag;
    };

    FakeEntRefContainerFactory() : FakeHostObject("FakeEntRefContainerFactory") {}

    std::vector<Call> calls() const;
    std::vector<FakeEntRef*> made() const;

    void createEntRef(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef,
                      const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2,
                      std::uint32_t w3, bool flag) override;

private:
    mutable std::mutex m_lock;
    std::vector<Call> m_calls;
    std::vector<std::unique_ptr<FakeEntRef>> m_made;
};

}  // namespace testing
}  // namespace dromla
