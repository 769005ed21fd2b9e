// A host fixture with a simulated entity model and command processor in the host service cache.
#pragma once

#include <cstdint>
#include <vector>

#include <unicode/unistr.h>

#include "fakehost/FakeCmdProcessor.h"
#include "fakehost/FakeEntRefContainerFactory.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeReferenceContainer.h"
#include "fakehost/FakeReferenceListFactory.h"
#include "fakehost/FakeRootManager.h"
#include "fakehost/FakeTypeRegistry.h"
#include "fakehost/SimulatedGuiExecutive.h"
#include "tests/support/ServiceHostFixture.h"

namespace dromla {
namespace testing {

// SetUp makes a command processor, root manager, reference-list factory, entity-reference
// factory and type registry, and installs them in the service cache (`commandProcessor_`,
// `rootManager_`, `entRefListFactory_`, `entRefContainerFactory_` and `entRefFactory_`,
// `typeRegistry_`); a test may empty any slot again. At tear-down the commands' records and
// the attributes of entities made here are dropped before the reference check.
class ModelHostFixture : public ServiceHostFixture {
protected:
    void SetUp() override;

    FakeCmdProcessor& processor() { return *m_processor; }
    FakeRootManager& rootManager() { return *m_rootManager; }
    FakeReferenceListFactory& listFactory() { return *m_listFactory; }
    FakeEntRefContainerFactory& entRefFactory() { return *m_entRefFactory; }
    FakeTypeRegistry& typeRegistry() { return *m_typeRegistry; }
    // The container that the references of `makeEntity` name.
    FakeReferenceContainer& container() { return *m_container; }

    // A new entity registered with the root manager, under the reference {container(), 1, n, 0}
    // where n counts the entities made (1, 2, ...).
    FakeEntity& makeEntity(const icu::UnicodeString& name = icu::UnicodeString(),
                           const icu::UnicodeString& typeName = icu::UnicodeString());
    // A reference to no registered entity (the container, word 1 = 99): resolves to nothing.
    ZEL::PersistenceFW::CAEData::EntityReference danglingReference(std::uint32_t n = 1);
    // A simulated GUI executive served as "orvo.kelda.appfw.GuiExecutive" (made once).
    SimulatedGuiExecutive& guiExecutive();

private:
    FakeCmdProcessor* m_processor = nullptr;
    FakeRootManager* m_rootManager = nullptr;
    FakeReferenceListFactory* m_listFactory = nullptr;
    FakeEntRefContainerFactory* m_entRefFactory = nullptr;
    FakeTypeRegistry* m_typeRegistry = nullptr;
    FakeReferenceContainer* m_container = nullptr;
    SimulatedGuiExecutive* m_guiExecutive = nullptr;
    std::vector<FakeEntity*> m_entities;
};

}  // namespace testing
}  // namespace dromla
