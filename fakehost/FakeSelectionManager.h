// A fake host selection manager: the current selection, and reference lists made from it.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeReferenceKey.h"
#include "fakehost/FakeReferenceList.h"
#include "orvo/kelda/appfw/ISelectionManagerInterface.h"

namespace dromla {
namespace testing {

// Every list it makes starts with the current selection (empty at first) and lives as long as
// the selection manager; it keeps keys, no references. Requests are counted from the first one
// made (request 0), and each may be given its own answer.
class FakeSelectionManager : public FakeHostObject<orvo::kelda::appfw::ISelectionManagerInterface> {
public:
    // How one request of createEntityReferenceList is answered.
    enum class ListAnswer {
        List,          // a list of the selection
        NoList,        // a null handle
        ViewlessList,  // a list of the selection that has no read-only view
    };

    explicit FakeSelectionManager(std::string name = "FakeSelectionManager");

    // The references selected from now on.
    void select(std::vector<FakeReferenceKey> selection);
    // createEntityReferenceList hands out no list from now on (false: lists again).
    void makeNoLists(bool on);
    // Request number `request` (0: the first) is answered so; the others get a list (unless
    // `makeNoLists` is on).
    void answerRequest(std::size_t request, ListAnswer answer);
    // The lists made so far, in order.
    std::vector<FakeReferenceList*> lists() const;
    // How often createEntityReferenceList was called, with or without a list handed out.
    std::size_t listRequests() const { return m_requests; }

    void createEntityReferenceList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list)
        override;

private:
    std::vector<FakeReferenceKey> m_selection;
    bool m_makeNone = false;
    std::size_t m_requests = 0;
    std::map<std::size_t, ListAnswer> m_answers;
    std::vector<std::unique_ptr<FakeReferenceList>> m_lists;
};

}  // namespace testing
}  // namespace dromla
