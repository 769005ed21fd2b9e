// A fake host entity list: the entities it was made of, and their read-only reference list.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceList.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityListInterface.h"

namespace dromla {
namespace testing {

// Keeps the entities as plain pointers (a null element is left out). Each getConstList makes a
// new reference list of the entities' references, asked of them at that moment; the lists live
// as long as the entity list.
class FakeEntityList : public FakeHostObject<orvo::kelda::appfw::IEntityListInterface> {
public:
    explicit FakeEntityList(const orvo::kelda::appfw::IEntities& entities);

    const std::vector<orvo::kelda::appfw::IEntityInterface*>& entities() const noexcept {
        return m_entities;
    }
    std::vector<FakeReferenceList*> constLists() const;

    void getConstList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& list)
        override;

private:
    std::vector<orvo::kelda::appfw::IEntityInterface*> m_entities;
    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<FakeReferenceList>> m_lists;
};

}  // namespace testing
}  // namespace dromla
