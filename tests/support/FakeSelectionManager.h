// A fake host selection manager: the current selection, and reference lists made from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "orvo/kelda/appfw/ISelectionManagerInterface.h"
#include "tests/support/FakeHostObject.h"
#include "tests/support/FakeReferenceKey.h"
#include "tests/support/FakeReferenceList.h"

namespace dromla {
namespace testing {

// Every list it makes starts with the current selection (empty at first) and lives as long as
// the selection manager; it keeps keys, no references.
class FakeSelectionManager : public FakeHostObject<orvo::kelda::appfw::ISelectionManagerInterface> {
public:
    explicit FakeSelectionManager(std::string name = "FakeSelectionManager");

    // The references selected from now on.
    void select(std::vector<FakeReferenceKey> selection);
    // createEntityReferenceList hands out no list from now on (false: lists again).
    void makeNoLists(bool on);
    // The lists made so far, in order.
    std::vector<FakeReferenceList*> lists() const;

    void createEntityReferenceList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list)
        override;

private:
    std::vector<FakeReferenceKey> m_selection;
    bool m_makeNone = false;
    std::vector<std::unique_ptr<FakeReferenceList>> m_lists;
};

}  // namespace testing
}  // namespace dromla
