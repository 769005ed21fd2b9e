#include "fakehost/FakeEntityList.h"

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeEntityList::FakeEntityList(const orvo::kelda::appfw::IEntities& entities)
    : FakeHostObject("FakeEntityList") {
    for (const auto& entity : entities)
        if (entity) m_entities.push_back(entity.ptr);
}

std::vector<FakeReferenceList*> FakeEntityList::constLists() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeReferenceList*> lists;
    for (const auto& list : m_lists) lists.push_back(list.get());
    return lists;
}

void FakeEntityList::getConstList(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& list) {
    auto made = std::make_unique<FakeReferenceList>("FakeEntityList.constList");
    for (orvo::kelda::appfw::IEntityInterface* entity : m_entities) {
        ZEL::PersistenceFW::CAEData::EntityReference reference;
        entity->getEntityReference(reference);
        made->append(reference);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_lists.push_back(std::move(made));
    handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>(list,
                                                                             m_lists.back().get());
}

}  // namespace testing
}  // namespace dromla
