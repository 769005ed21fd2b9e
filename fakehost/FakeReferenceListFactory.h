// A fake host reference-list factory: every list it makes is kept for the test to inspect.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListFactoryInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceList.h"

namespace dromla {
namespace testing {

// The lists live as long as the factory.
class FakeReferenceListFactory
    : public FakeHostObject<ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface> {
public:
    FakeReferenceListFactory() : FakeHostObject("FakeReferenceListFactory") {}

    // createList hands out no list from now on (false: lists again).
    void makeNoLists(bool on);
    // The next createList hands out `list` (the test's own) instead of a new one.
    void handOutNext(FakeReferenceList& list);
    // The lists made so far, in order.
    std::vector<FakeReferenceList*> lists() const;

    void createList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list)
        override;

private:
    mutable std::mutex m_lock;
    bool m_makeNone = false;
    FakeReferenceList* m_next = nullptr;
    std::vector<std::unique_ptr<FakeReferenceList>> m_lists;
};

}  // namespace testing
}  // namespace dromla
