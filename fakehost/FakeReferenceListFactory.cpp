#include "fakehost/FakeReferenceListFactory.h"

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

void FakeReferenceListFactory::makeNoLists(bool on) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_makeNone = on;
}

void FakeReferenceListFactory::handOutNext(FakeReferenceList& list) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_next = &list;
}

std::vector<FakeReferenceList*> FakeReferenceListFactory::lists() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeReferenceList*> lists;
    for (const auto& list : m_lists) lists.push_back(list.get());
    return lists;
}

void FakeReferenceListFactory::createList(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_makeNone) {
        list.reset();
        return;
    }
    if (m_next != nullptr) {
        handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>(list, m_next);
        m_next = nullptr;
        return;
    }
    m_lists.push_back(std::make_unique<FakeReferenceList>());
    handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>(list, m_lists.back().get());
}

}  // namespace testing
}  // namespace dromla
