#include "fakehost/FakeEntRefContainerFactory.h"

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

std::vector<FakeEntRefContainerFactory::Call> FakeEntRefContainerFactory::calls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_calls;
}

std::vector<FakeEntRef*> FakeEntRefContainerFactory::made() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeEntRef*> made;
    for (const auto& object : m_made) made.push_back(object.get());
    return made;
}

void FakeEntRefContainerFactory::createEntRef(
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef,
    const ZEL::ZELIService& container, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3,
    bool flag) {
    const FakeReferenceKey key{container.ptr, w1, w2, w3};
    std::lock_guard<std::mutex> guard(m_lock);
    m_calls.push_back(Call{key, flag});
    m_made.push_back(std::make_unique<FakeEntRef>(key));
    handOut<orvo::kelda::appfw::IEntRefInterface>(entRef, m_made.back().get());
}

}  // namespace testing
}  // namespace dromla
