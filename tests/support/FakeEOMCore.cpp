/*
 * Stands in for the host's engineering-object core, answering from a dependency store shared with
 * the fake nodes. Each operation first notes its name in the store, which gives tests one call
 * order across fakes, then records its arguments and answers. Failures switched on by a test are
 * raised after the recording.
 */
#include "tests/support/FakeEOMCore.h"

#include <utility>

#include "ZEL/ZELSystemException_24.h"
#include "tests/support/HandOut.h"

namespace dromla {
namespace testing {

using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IPersistentObjectInterface;

namespace {

[[noreturn]] void fail(const char* operation) {
    throw ZEL::ZELSystemException_24(2147483647, std::string("host failure in ") + operation,
                                     false);
}

}  // namespace

FakeEOMCore::FakeEOMCore(FakeDependencyStore& store, std::string name)
    : FakeHostObject(std::move(name)), m_store(store) {}

void FakeEOMCore::open(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const GUIDDATA& id) {
    m_store.note(getName(), "open");
    m_opened.push_back(id);
    // Thrown after the id is recorded, so a failed attempt still counts as opened; object is left
    // untouched.
    if (m_throwOnOpen) fail("open");
    FakeEOMNode* node = m_store.find(id);
    // An id the store does not know yields a null object, not an exception.
    handOut(object, node != nullptr ? node->nodeObject() : nullptr);
}

void FakeEOMCore::wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const ZEL::ZELSmartPointer<IPersistentObjectInterface>& persistentObject) {
    m_store.note(getName(), "wrap");
    m_wrapped.push_back(persistentObject.ptr);
    if (m_throwOnWrap) fail("wrap");
    FakeEOMNode* node = m_store.findByPersistentObject(persistentObject.ptr);
    handOut(object, node != nullptr ? node->nodeObject() : nullptr);
}

// Forwards to the overload above, which does the noting, so one call is logged once.
void FakeEOMCore::wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
                       const ZEL::ZELIService& persistentObject) {
    ZEL::ZELSmartPointer<IPersistentObjectInterface> asPersistent;
    asPersistent.castFrom(persistentObject.ptr, false);
    wrap(object, asPersistent);
}

void FakeEOMCore::bulkGenerate(const ZEL::EOM::IEOMObjectSequence& objects) {
    m_store.note(getName(), "bulkGenerate");
    std::vector<GUIDDATA> ids;
    for (const auto& object : objects) {
        FakeEOMNode* node = m_store.findObject(object.ptr);
        // An unknown object gets a default id, keeping the recorded ids in step with the input
        // positions.
        ids.push_back(node != nullptr ? node->nodeId() : GUIDDATA{});
        if (node != nullptr) node->generated();
    }
    m_generations.push_back(std::move(ids));
}

void FakeEOMCore::getTrackingState(bool& trackingOff, bool& secondState) {
    m_store.note(getName(), "getTrackingState");
    ++m_trackingRequests;
    // Keeps the values the caller passed in before they are overwritten.
    m_trackingPresets.emplace_back(trackingOff, secondState);
    // Leaves the caller's presets standing, as a host that writes nothing would.
    if (m_writeNoTrackingState) return;
    trackingOff = m_trackingOff;
    secondState = m_secondState;
}

}  // namespace testing
}  // namespace dromla
