// The stand-in host's engineering-object core (the service "ZEL.EOM.EOMCore"): the object
// factory, the dependency manager and the undo tracking state, over one FakeDependencyStore.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ZEL/EOM/IEOMDependencyManagerInterface.h"
#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "ZEL/EOM/IEOMUndoRedoInterface.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/HostFailure.h"
#include "framework/zel/GUIDDATA.h"

namespace dromla {
namespace testing {

// `open` finds the store's object by id and `wrap` the object that stands for a persistent
// object (null when there is none). `bulkGenerate` regenerates the objects it is given, in its
// order, and keeps the ids of each call. Calls are noted in the store's log under the core's
// name. `throwOnOpen` and `throwOnWrap` make those operations raise a HostFailure.
// `getTrackingState` notes the values its out-parameters held when it was called, and with
// `writeNoTrackingState` returns without writing them, as a host that reports nothing may.
class FakeEOMCore : public FakeHostObject<ZEL::EOM::IEOMObjectFactoryInterface,
                                          ZEL::EOM::IEOMDependencyManagerInterface,
                                          ZEL::EOM::IEOMUndoRedoInterface> {
public:
    explicit FakeEOMCore(FakeDependencyStore& store, std::string name = "EOMCore");

    // From now on open raises `failure` after noting the call (None: it answers again). With
    // `fillFirst` it fills the out handle with the object it found before it raises, as a host
    // that fails half-way may.
    void throwOnOpen(HostFailure failure, bool fillFirst = false) {
        m_openFailure = failure;
        m_fillBeforeOpenFails = fillFirst;
    }
    // The same for wrap.
    void throwOnWrap(HostFailure failure, bool fillFirst = false) {
        m_wrapFailure = failure;
        m_fillBeforeWrapFails = fillFirst;
    }
    void setTrackingState(bool trackingOff, bool secondState) {
        m_trackingOff = trackingOff;
        m_secondState = secondState;
    }
    // getTrackingState leaves both out-parameters as they came from now on (false: writes).
    void writeNoTrackingState(bool on) { m_writeNoTrackingState = on; }

    // The ids asked for by open, in order.
    const std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA>& opened() const { return m_opened; }
    // The persistent objects given to wrap, in order (null included), as the interface pointer.
    const std::vector<const void*>& wrapped() const { return m_wrapped; }
    // One entry per bulkGenerate call: the ids of its objects in the order given ({0, 0} for a
    // null handle or an object the store does not know).
    const std::vector<std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA>>& generations() const {
        return m_generations;
    }
    int trackingStateRequests() const noexcept { return m_trackingRequests; }
    // Per getTrackingState call, the two out-parameters as the caller preset them.
    const std::vector<std::pair<bool, bool>>& trackingStatePresets() const {
        return m_trackingPresets;
    }

    void open(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
              const ZEL::PersistenceFW::CAEData::GUIDDATA& id) override;
    void wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
              const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>&
                  persistentObject) override;
    // Asks the object for its persistent-object interface, as the host does, then wraps that.
    void wrap(ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>& object,
              const ZEL::ZELIService& persistentObject) override;
    void bulkGenerate(const ZEL::EOM::IEOMObjectSequence& objects) override;
    void getTrackingState(bool& trackingOff, bool& secondState) override;

private:
    FakeDependencyStore& m_store;
    HostFailure m_openFailure = HostFailure::None;
    bool m_fillBeforeOpenFails = false;
    HostFailure m_wrapFailure = HostFailure::None;
    bool m_fillBeforeWrapFails = false;
    bool m_trackingOff = false;
    bool m_secondState = false;
    bool m_writeNoTrackingState = false;
    int m_trackingRequests = 0;
    std::vector<std::pair<bool, bool>> m_trackingPresets;
    std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA> m_opened;
    std::vector<const void*> m_wrapped;
    std::vector<std::vector<ZEL::PersistenceFW::CAEData::GUIDDATA>> m_generations;
};

}  // namespace testing
}  // namespace dromla
