// The host fixture of the engineering-object tests: one dependency store, the core service, and
// objects that take part in the dependency graph unless a test breaks them.
#pragma once

#include <string>

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "framework/zel/GUIDDATA.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/FakeDependencyStore.h"
#include "tests/support/FakeEOMCore.h"
#include "tests/support/FakeEOMObject.h"
#include "tests/support/FakePersistentObject.h"
#include "tests/support/GUIDDATAPrinter.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {

class EOMObjectsFixture : public HostFixture {
protected:
    using GUIDDATA = ZEL::PersistenceFW::CAEData::GUIDDATA;
    using EOMObject = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>;

    void SetUp() override {
        HostFixture::SetUp();
        core = &make<FakeEOMCore>(store);
    }

    // An object whose dpo supports dependencies.
    FakeEOMObject& graphObject(GUIDDATA id, const std::string& name) {
        FakeEOMObject& object = make<FakeEOMObject>(store, id, name);
        auto& dpo = make<FakePersistentObject>(id, name + "-dpo");
        dpo.setSupportsDependencies(true);
        dpo.logTo(store);
        object.setDpo(&dpo);
        return object;
    }
    // An object with neither persistent object nor dpo.
    FakeEOMObject& plainObject(GUIDDATA id, const std::string& name) {
        return make<FakeEOMObject>(store, id, name);
    }
    template <class Fake>
    static EOMObject handleOf(Fake& object) {
        return object.template handle<ZEL::EOM::IEOMObjectInterface>();
    }
    // Serves the core as the host service cache's object factory.
    void installFactory() { install(orvo::kelda::appfw::Corvelle::eomObjectFactory_, *core); }

    FakeDependencyStore store;
    FakeEOMCore* core = nullptr;
};

}  // namespace testing
}  // namespace dromla
