// A fake host root manager: entities registered by reference, entity lists, and the host's
// comparison of references.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "fakehost/FakeEntity.h"
#include "fakehost/FakeEntityList.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/IInterfaceAdapterManagerInterface.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"

namespace dromla {
namespace testing {

// Resolves a reference by its container's address and three words. Entities are kept as
// plain pointers (the test owns them); entity lists live as long as the root manager. The
// comparison orders references by container address, then w1, w2, w3.
class FakeRootManager
    : public FakeHostObject<orvo::kelda::appfw::IRootManagerInterface,
                            orvo::kelda::appfw::IInterfaceAdapterManagerInterface> {
public:
    FakeRootManager() : FakeHostObject("FakeRootManager") {}

    // getEntity resolves the entity's own reference to it from now on.
    void registerEntity(FakeEntity& entity);
    // getEntity resolves `key` to `entity` (null: to nothing).
    void registerEntity(const FakeReferenceKey& key, orvo::kelda::appfw::IEntityInterface* entity);
    // toEntityList hands out no list from now on (false: lists again).
    void makeNoLists(bool on);

    // Every reference asked for with getEntity, in order.
    std::vector<FakeReferenceKey> entityRequests() const;
    // The entity lists made so far, in order.
    std::vector<FakeEntityList*> entityLists() const;

    void getEntity(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& entity,
                   const ZEL::PersistenceFW::CAEData::EntityReference& reference) override;
    void toEntityList(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityListInterface>& list,
                      const orvo::kelda::appfw::IEntities& entities) override;

    bool equals(const ZEL::PersistenceFW::CAEData::EntityReference& first,
                const ZEL::PersistenceFW::CAEData::EntityReference& second) override;
    bool lessThan(const ZEL::PersistenceFW::CAEData::EntityReference& first,
                  const ZEL::PersistenceFW::CAEData::EntityReference& second) override;
    std::int32_t hashCode(const ZEL::PersistenceFW::CAEData::EntityReference& reference) override;

private:
    mutable std::mutex m_lock;
    std::map<FakeReferenceKey, orvo::kelda::appfw::IEntityInterface*> m_entities;
    std::vector<FakeReferenceKey> m_requests;
    bool m_makeNoLists = false;
    std::vector<std::unique_ptr<FakeEntityList>> m_lists;
};

}  // namespace testing
}  // namespace dromla
