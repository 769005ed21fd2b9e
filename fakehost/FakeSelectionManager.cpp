#include "fakehost/FakeSelectionManager.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

FakeSelectionManager::FakeSelectionManager(std::string name) : FakeHostObject(std::move(name)) {}

void FakeSelectionManager::select(std::vector<FakeReferenceKey> selection) {
    m_selection = std::move(selection);
}

void FakeSelectionManager::makeNoLists(bool on) { m_makeNone = on; }

void FakeSelectionManager::answerRequest(std::size_t request, ListAnswer answer) {
    m_answers[request] = answer;
}

std::vector<FakeReferenceList*> FakeSelectionManager::lists() const {
    std::vector<FakeReferenceList*> lists;
    for (const auto& list : m_lists) lists.push_back(list.get());
    return lists;
}

void FakeSelectionManager::createEntityReferenceList(
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>& list) {
    logOperation("createEntityReferenceList");
    const auto planned = m_answers.find(m_requests++);
    const ListAnswer answer = planned != m_answers.end() ? planned->second : ListAnswer::List;
    if (m_makeNone || answer == ListAnswer::NoList) {
        list.reset();
        return;
    }
    m_lists.push_back(std::make_unique<FakeReferenceList>("selection list"));
    FakeReferenceList& made = *m_lists.back();
    if (answer == ListAnswer::ViewlessList)
        made.refuseInterface<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>(1);
    for (const FakeReferenceKey& key : m_selection) made.append(key.toReference());
    handOut<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>(list, &made);
}

}  // namespace testing
}  // namespace dromla
