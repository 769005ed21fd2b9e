// The stand-in host of the model browser tests: the simulated entity model with an event manager
// that knows the Model and Study domains.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "Utilities/model/BrowserHelper.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeReferenceKey.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "tests/support/InChildProcess.h"
#include "tests/support/ModelHostFixture.h"

namespace dromla {
namespace testing {

// The keys of the references a host list holds, read through its read-only view.
inline std::vector<FakeReferenceKey> listedKeys(ZEL::ZELIServiceInterface* list) {
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface> view;
    view.castFrom(list, true);
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface> iterator;
    view->getIterator(iterator);
    std::vector<FakeReferenceKey> keys;
    ZEL::PersistenceFW::CAEData::EntityReference reference;
    while (iterator->next(reference)) keys.push_back(FakeReferenceKey::of(reference));
    return keys;
}

// The helper's tables live for the whole process, so every test that constructs a helper with
// the event manager installed runs its body in a child process (`inChild`), which starts from
// the parent's empty tables.
class BrowserHostFixture : public InChildProcess<ModelHostFixture> {
protected:
    using Entity = orvo::kelda::plugin::dromla::BrowserHelper::Entity;

    void SetUp() override {
        ModelHostFixture::SetUp();
        events = &make<FakeEventManager>();
        onTearDown([this] { events->forgetCalls(); });
        modelDomain = events->defineDomain("orvo.kelda.appfw.Entity");
        studyDomain = events->defineDomain("ORVO.Plugins.ModelingPlugin.StudyManager");
        install(orvo::kelda::appfw::Corvelle::eventManager_, *events);
    }

    // An entity of the model tab's types, and one of the study type.
    FakeEntity& part(const char* name = "part") {
        return makeEntity(icu::UnicodeString::fromUTF8(name), u"Part::Part");
    }
    FakeEntity& study(const char* name = "study") {
        return makeEntity(icu::UnicodeString::fromUTF8(name),
                          u"Simulation.Dromla.MeshlessDromlaStudy");
    }
    static Entity handleOf(FakeEntity& entity) {
        return entity.handle<orvo::kelda::appfw::IEntityInterface>();
    }
    // A collection of those entities (null: a null element).
    static orvo::kelda::appfw::IEntities collection(std::initializer_list<FakeEntity*> members) {
        orvo::kelda::appfw::IEntities entities;
        for (FakeEntity* member : members)
            entities.push_back(member != nullptr ? handleOf(*member) : Entity());
        return entities;
    }
    static orvo::kelda::appfw::IEntityInterface* asEntity(FakeEntity& entity) { return &entity; }
    // The entity as the pointer written into an event.
    static ZEL::ZELIServiceInterface* pointerOf(FakeEntity& entity) {
        return static_cast<ZEL::ZELIServiceInterface*>(asEntity(entity));
    }

    std::vector<FakeEventManager::Call> published() const { return events->calls("publishEvent"); }
    // The one event published so far.
    FakeEventManager::Call onlyEvent() const {
        const auto calls = published();
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? FakeEventManager::Call() : calls.front();
    }

    FakeEventManager* events = nullptr;
    std::int64_t modelDomain = 0;
    std::int64_t studyDomain = 0;
};

}  // namespace testing
}  // namespace dromla
