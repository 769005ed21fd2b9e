/*
 * Extends the service host fixture with fakes for commands, roots, references and types, installed
 * in Corvelle's slots. Entities made by a test are registered with the root manager and
 * remembered, so that tear-down can clear their attributes.
 */
#include "tests/support/ModelHostFixture.h"

#include "orvo/kelda/appfw/Corvelle.h"

namespace dromla {
namespace testing {

using orvo::kelda::appfw::Corvelle;

void ModelHostFixture::SetUp() {
    ServiceHostFixture::SetUp();
    m_container = &make<FakeReferenceContainer>("FakeReferenceContainer");
    m_processor = &make<FakeCmdProcessor>();
    m_rootManager = &make<FakeRootManager>();
    m_listFactory = &make<FakeReferenceListFactory>();
    m_entRefFactory = &make<FakeEntRefContainerFactory>();
    m_typeRegistry = &make<FakeTypeRegistry>();
    install(Corvelle::commandProcessor_, *m_processor);
    install(Corvelle::rootManager_, *m_rootManager);
    install(Corvelle::entRefListFactory_, *m_listFactory);
    install(Corvelle::entRefContainerFactory_, *m_entRefFactory);
    // One fake serves both slots, so both hold references to the same object.
    install(Corvelle::entRefFactory_, *m_entRefFactory);
    install(Corvelle::typeRegistry_, *m_typeRegistry);
    // Runs before the base fixture's reference check, because records and attributes can still
    // hold references to fakes.
    onTearDown([this] {
        // Work still queued on the GUI's work thread holds commands and parameters.
        if (m_guiExecutive != nullptr) m_guiExecutive->waitUntilIdle();
        m_processor->forgetRecords();
        for (FakeEntity* entity : m_entities) entity->clearAttributes();
    });
}

FakeEntity& ModelHostFixture::makeEntity(const icu::UnicodeString& name,
                                         const icu::UnicodeString& typeName) {
    // Numbers follow the count of entities made, starting at 1: the third entity gets the key
    // {m_container, 1, 3, 0}.
    const auto n = static_cast<std::uint32_t>(m_entities.size() + 1);
    FakeEntity& entity = make<FakeEntity>(FakeReferenceKey{m_container, 1, n, 0}, name, typeName);
    m_rootManager->registerEntity(entity);
    m_entities.push_back(&entity);
    return entity;
}

// The 99, where makeEntity uses 1, keeps this key apart from those of all entities made here,
// whatever n is.
ZEL::PersistenceFW::CAEData::EntityReference ModelHostFixture::danglingReference(std::uint32_t n) {
    return FakeReferenceKey{m_container, 99, n, 0}.toReference();
}

// Creates and installs the executive on the first call; later calls return the same object.
SimulatedGuiExecutive& ModelHostFixture::guiExecutive() {
    if (m_guiExecutive == nullptr) {
        m_guiExecutive = &make<SimulatedGuiExecutive>();
        installService("orvo.kelda.appfw.GuiExecutive", *m_guiExecutive);
    }
    return *m_guiExecutive;
}

}  // namespace testing
}  // namespace dromla
