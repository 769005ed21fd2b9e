// The host fixture of the engineering-object and comparator tests: the simulated entity model
// and command processor, one dependency store with the core service, and objects that take
// part in the dependency graph unless a test breaks them.
#pragma once

#include <cstdint>
#include <string>

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeEOMCore.h"
#include "fakehost/FakeEOMEntity.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakePersistentObject.h"
#include "framework/zel/GUIDDATA.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntityInterface.h"
#include "tests/support/EntityCompareAccess.h"
#include "tests/support/GUIDDATAPrinter.h"
#include "tests/support/ModelHostFixture.h"

namespace dromla {
namespace testing {

// The comparators' shared adapter manager is emptied before and after each test, so every test
// starts as a fresh load of the library and gives the root manager's reference back.
class EOMObjectsFixture : public ModelHostFixture {
protected:
    using GUIDDATA = ZEL::PersistenceFW::CAEData::GUIDDATA;
    using EOMObject = ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface>;
    using Entity = ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>;

    void SetUp() override {
        ModelHostFixture::SetUp();
        resetEntityCompareAdapterManager();
        onTearDown(resetEntityCompareAdapterManager);
        core = &make<FakeEOMCore>(store);
    }

    // An object whose dpo supports dependencies.
    FakeEOMObject& graphObject(GUIDDATA id, const std::string& name) {
        FakeEOMObject& object = make<FakeEOMObject>(store, id, name);
        giveDpo(object, name);
        return object;
    }
    // An object with neither persistent object nor dpo.
    FakeEOMObject& plainObject(GUIDDATA id, const std::string& name) {
        return make<FakeEOMObject>(store, id, name);
    }
    // An entity that is an engineering object, registered with the root manager under
    // {container(), 2, n, 0}, n counting these entities from 1.
    FakeEOMEntity& eomEntity(GUIDDATA id, const std::string& name) {
        const FakeReferenceKey key{&container(), 2, ++m_eomEntities, 0};
        FakeEOMEntity& entity = make<FakeEOMEntity>(store, id, key, name);
        rootManager().registerEntity(key, &entity);
        return entity;
    }
    // Gives the object a dpo that supports dependencies (and logs to the store).
    template <class Fake>
    FakePersistentObject& giveDpo(Fake& object, const std::string& name) {
        auto& dpo = make<FakePersistentObject>(object.id(), name + "-dpo");
        dpo.setSupportsDependencies(true);
        dpo.logTo(store);
        object.setDpo(&dpo);
        return dpo;
    }
    template <class Fake>
    static EOMObject handleOf(Fake& object) {
        return object.template handle<ZEL::EOM::IEOMObjectInterface>();
    }
    template <class Fake>
    static Entity entityOf(Fake& object) {
        return object.template handle<orvo::kelda::appfw::IEntityInterface>();
    }
    // Serves the core as the host service cache's object factory.
    void installFactory() { install(orvo::kelda::appfw::Corvelle::eomObjectFactory_, *core); }
    // Serves the core as the service "ZEL.EOM.EOMCore".
    void serveCore() { installService("ZEL.EOM.EOMCore", *core); }

    FakeDependencyStore store;
    FakeEOMCore* core = nullptr;

private:
    std::uint32_t m_eomEntities = 0;
};

}  // namespace testing
}  // namespace dromla
