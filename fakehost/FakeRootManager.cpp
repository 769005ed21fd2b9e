#include "fakehost/FakeRootManager.h"

#include <cstddef>
#include <functional>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

using orvo::kelda::appfw::IEntityInterface;
using ZEL::PersistenceFW::CAEData::EntityReference;

void FakeRootManager::registerEntity(FakeEntity& entity) { registerEntity(entity.key(), &entity); }

void FakeRootManager::registerEntity(const FakeReferenceKey& key, IEntityInterface* entity) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (entity == nullptr)
        m_entities.erase(key);
    else
        m_entities[key] = entity;
}

void FakeRootManager::makeNoLists(bool on) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_makeNoLists = on;
}

std::vector<FakeReferenceKey> FakeRootManager::entityRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

std::vector<FakeEntityList*> FakeRootManager::entityLists() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeEntityList*> lists;
    for (const auto& list : m_lists) lists.push_back(list.get());
    return lists;
}

void FakeRootManager::getEntity(ZEL::ZELSmartPointer<IEntityInterface>& entity,
                                const EntityReference& reference) {
    const FakeReferenceKey key = FakeReferenceKey::of(reference);
    std::lock_guard<std::mutex> guard(m_lock);
    m_requests.push_back(key);
    auto found = m_entities.find(key);
    handOut<IEntityInterface>(entity, found == m_entities.end() ? nullptr : found->second);
}

void FakeRootManager::toEntityList(
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityListInterface>& list,
    const orvo::kelda::appfw::IEntities& entities) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_makeNoLists) {
        list.reset();
        return;
    }
    m_lists.push_back(std::make_unique<FakeEntityList>(entities));
    handOut<orvo::kelda::appfw::IEntityListInterface>(list, m_lists.back().get());
}

bool FakeRootManager::equals(const EntityReference& first, const EntityReference& second) {
    return FakeReferenceKey::of(first) == FakeReferenceKey::of(second);
}

bool FakeRootManager::lessThan(const EntityReference& first, const EntityReference& second) {
    return FakeReferenceKey::of(first) < FakeReferenceKey::of(second);
}

std::int32_t FakeRootManager::hashCode(const EntityReference& reference) {
    std::size_t hash = std::hash<const void*>()(reference.container.ptr);
    for (std::uint32_t word : {reference.w1, reference.w2, reference.w3}) hash = hash * 31u + word;
    return static_cast<std::int32_t>(hash ^ (hash >> 32));
}

}  // namespace testing
}  // namespace dromla
