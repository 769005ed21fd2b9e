/*
 * Serves the host's factory, generation and tracking calls from the shared store. Each call is
 * noted in the log and its arguments are recorded before a failure can be raised, so a failing
 * open or wrap leaves its trace too. Both end in one helper, which fills the handle and raises the
 * failure set for that operation.
 */
#include "fakehost/FakeEOMCore.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IPersistentObjectInterface;

namespace {

// Answers `found` through `object`, or raises `failure` (after filling when told to).
void answer(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object, FakeEOMNode* found,
            HostFailure failure, bool fillFirst, const char* operation) {
    ZEL::EOM::IEOMObjectInterface* const filled = found != nullptr ? found->nodeObject() : nullptr;
    // With a failure set and no fillFirst, the caller's handle stays exactly as it came.
    if (failure == HostFailure::None || fillFirst) handOut(object, filled);
    // Successful calls pass here as well, so raise has to return normally for None.
    raise(failure, operation);
}

}  // namespace

FakeEOMCore::FakeEOMCore(FakeDependencyStore& store, std::string name)
    : FakeHostObject(std::move(name)), m_store(store) {}

void FakeEOMCore::open(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const GUIDDATA& id) {
    m_store.note(getName(), "open");
    m_opened.push_back(id);
    answer(object, m_store.find(id), m_openFailure, m_fillBeforeOpenFails, "open");
}

void FakeEOMCore::wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const ZEL::ZELSmartPointer<IPersistentObjectInterface>& persistentObject) {
    m_store.note(getName(), "wrap");
    m_wrapped.push_back(persistentObject.ptr);
    answer(object, m_store.findByPersistentObject(persistentObject.ptr), m_wrapFailure,
           m_fillBeforeWrapFails, "wrap");
}

void FakeEOMCore::wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const ZEL::ZELIService& persistentObject) {
    ZEL::ZELSmartPointer<IPersistentObjectInterface> asPersistent;
    asPersistent.castFrom(persistentObject.ptr, false);
    // The other overload does the noting and recording, so one host call isn't logged twice.
    wrap(object, asPersistent);
}

void FakeEOMCore::bulkGenerate(const ZEL::EOM::IEOMObjectSequence& objects) {
    m_store.note(getName(), "bulkGenerate");
    std::vector<GUIDDATA> ids;
    for (const auto& object : objects) {
        FakeEOMNode* node = m_store.findObject(object.ptr);
        // The placeholder keeps ids in step with the objects: known, null, known gives three ids
        // with an empty one in the middle. An object given twice is generated twice.
        ids.push_back(node != nullptr ? node->nodeId() : GUIDDATA{});
        if (node != nullptr) node->generated();
    }
    m_generations.push_back(std::move(ids));
}

void FakeEOMCore::getTrackingState(bool& trackingOff, bool& secondState) {
    m_store.note(getName(), "getTrackingState");
    ++m_trackingRequests;
    // Has to come before the writes below, which would replace the caller's presets with the
    // answers.
    m_trackingPresets.emplace_back(trackingOff, secondState);
    if (m_writeNoTrackingState) return;
    trackingOff = m_trackingOff;
    secondState = m_secondState;
}

}  // namespace testing
}  // namespace dromla
