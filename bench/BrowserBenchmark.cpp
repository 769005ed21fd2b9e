// The model browser's collection events against the number of entities: adding and removing
// 1,000 and 10,000 entities, into an event manager that keeps only the last event. The cost per
// entity should stay flat: 10,000 within 12 times the time of 1,000.

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/model/BrowserHelper.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "bench/CountedHostObject.h"
#include "fakehost/EventPayloads.h"
#include "framework/zel/ZELEvent.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityListInterface.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"

namespace {

using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::plugin::dromla::BrowserHelper;
using ZEL::PersistenceFW::CAEData::EntityReference;

using dromla::bench::CountedHostObject;

// What the browser publishes for a collection, and where the stand-in event manager puts the
// Model tab's domain.
constexpr std::int32_t kNodesAdded = 9;
constexpr std::int32_t kNodesRemoved = 10;
constexpr std::int64_t kModelDomain = 11;

// Entities sit side by side in one array, as the host keeps them; every other object deletes
// itself at its last release.
class Entity : public CountedHostObject<orvo::kelda::appfw::IEntityInterface> {
public:
    void setNumber(std::uint32_t number) { m_number = number; }
    void setAttribute(ZEL::ZELResult_24_8& result, std::string, const ZEL::ZELAny_24_8&,
                      ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>&) override {
        result.code = 0;
    }
    void getEntityReference(EntityReference& reference) override {
        reference = EntityReference();
        reference.w1 = 1;
        reference.w2 = m_number;
    }
    icu::UnicodeString getTypeName() override { return u"Part::Part"; }
    void getName(icu::UnicodeString& name) override { name = u"part"; }
    using CountedHostObject::getName;
    void addChild(ZEL::ZELResult_24_8& result,
                  const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&,
                  const icu::UnicodeString&) override {
        result.code = 0;
    }
    void setParent(ZEL::ZELResult_24_8& result,
                   const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>&) override {
        result.code = 0;
    }

private:
    std::uint32_t m_number = 0;
};

class ReferenceList
    : public CountedHostObject<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface,
                               ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface> {
public:
    explicit ReferenceList(std::size_t capacity) : CountedHostObject(true) {
        m_references.reserve(capacity);
    }
    void append(const EntityReference& reference) override { m_references.push_back(reference); }
    const std::vector<EntityReference>& references() const noexcept { return m_references; }
    void getIterator(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface>&
            iterator) override {
        iterator.reset();
    }

private:
    std::vector<EntityReference> m_references;
};

class EntityList : public CountedHostObject<orvo::kelda::appfw::IEntityListInterface> {
public:
    explicit EntityList(const IEntities& entities)
        : CountedHostObject(true), m_entities(entities) {}
    void getConstList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>& list)
        override {
        auto* made = new ReferenceList(m_entities.size());
        for (const auto& entity : m_entities) {
            EntityReference reference;
            entity->getEntityReference(reference);
            made->append(reference);
        }
        list = made->handle<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>();
    }

private:
    IEntities m_entities;  // shares the caller's block
};

class RootManager : public CountedHostObject<orvo::kelda::appfw::IRootManagerInterface> {
public:
    RootManager() : CountedHostObject(true) {}
    void getEntity(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface>& entity,
                   const EntityReference&) override {
        entity.reset();
    }
    void toEntityList(ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityListInterface>& list,
                      const IEntities& entities) override {
        list = (new EntityList(entities))->handle<orvo::kelda::appfw::IEntityListInterface>();
    }
};

// Keeps only the last event it was given; knows the model domain.
class LastEventManager : public CountedHostObject<ZEL::Framework::ZELIEventManagerInterface> {
public:
    using Listener = ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventListenerInterface>;

    LastEventManager() : CountedHostObject(true) {}
    void getDomainID(ZEL::ZELResult_24_8& result, std::string name, std::int64_t* id) override {
        result.code = 0;
        *id = name == "orvo.kelda.appfw.Entity" ? kModelDomain : 12;
    }
    void createDomainID(ZEL::ZELResult_24_8& result, std::string, std::int64_t* id) override {
        result.code = 0;
        *id = 13;
    }
    void createChannelID(ZEL::ZELResult_24_8& result, std::int64_t* id) override {
        result.code = 0;
        *id = 14;
    }
    void addListener(ZEL::ZELResult_24_8& result, std::int64_t, const Listener&, std::int32_t,
                     const ZEL::Framework::EventFilter&) override {
        result.code = 0;
    }
    void addChannelListener(ZEL::ZELResult_24_8& result, std::int64_t, const Listener&,
                            std::int32_t) override {
        result.code = 0;
    }
    void removeListener(ZEL::ZELResult_24_8& result, std::int64_t, const Listener&) override {
        result.code = 0;
    }
    void publishEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event,
                      std::int32_t) override {
        m_last = event;
        ++m_events;
        result.code = 0;
    }
    void fireEvent(ZEL::ZELResult_24_8& result, const ZEL::Framework::ZELEvent& event, std::int32_t,
                   const Listener&) override {
        m_last = event;
        ++m_events;
        result.code = 0;
    }

    // The events given to it so far, and the last of them.
    std::int64_t events() const noexcept { return m_events; }
    const ZEL::Framework::ZELEvent& last() const noexcept { return m_last; }

private:
    ZEL::Framework::ZELEvent m_last;
    std::int64_t m_events = 0;
};

// The host of one benchmark run: the stand-ins in the host service cache and `count` entities.
// It takes back just the handles it installed, so that no other run's host objects go with it.
class BenchHost {
public:
    explicit BenchHost(std::size_t count)
        : m_events(new LastEventManager), m_objects(std::make_unique<Entity[]>(count)) {
        Corvelle::eventManager_ = m_events->handle<ZEL::Framework::ZELIEventManagerInterface>();
        Corvelle::rootManager_ =
            (new RootManager)->handle<orvo::kelda::appfw::IRootManagerInterface>();
        entities.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            m_objects[i].setNumber(static_cast<std::uint32_t>(i));
            entities.push_back(m_objects[i].handle<orvo::kelda::appfw::IEntityInterface>());
        }
    }
    ~BenchHost() {
        entities.clear();
        // The last event goes with the event manager.
        Corvelle::eventManager_.reset();
        Corvelle::rootManager_.reset();
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;

    // Marks the run failed unless the helper published one event per iteration and the last
    // one is `eventId` in the Model domain with a payload that `carriesEntities` (given the
    // payload, answering what is wrong or null) accepts. Every iteration publishes the same.
    template <class CarriesEntities>
    void checkEvents(benchmark::State& state, std::int32_t eventId,
                     CarriesEntities&& carriesEntities) const {
        const ZEL::Framework::ZELEvent& event = m_events->last();
        const char* wrong = nullptr;
        if (m_events->events() != static_cast<std::int64_t>(state.iterations()))
            wrong = "the helper did not publish one event per iteration";
        else if (event.eventId != eventId)
            wrong = "the helper published another event";
        else if (event.domainId != kModelDomain)
            wrong = "the helper published outside the Model domain";
        if (wrong != nullptr) return state.SkipWithError(wrong);
        try {
            wrong = carriesEntities(event.data);
        } catch (const std::exception& unreadable) {
            return state.SkipWithError(unreadable.what());
        }
        if (wrong != nullptr) state.SkipWithError(wrong);
    }

    // The reference of entity `number`, as the stand-in entities give them.
    static bool isReferenceOf(const EntityReference& reference, std::size_t number) {
        return reference.w1 == 1 && reference.w2 == number && !reference.container;
    }

    IEntities entities;

private:
    LastEventManager* m_events;           // alive while the host service cache holds it
    std::unique_ptr<Entity[]> m_objects;  // side by side, as the host keeps its entities
};

void AddNodes(benchmark::State& state) {
    BenchHost host(static_cast<std::size_t>(state.range(0)));
    BrowserHelper helper;
    for (auto _ : state) helper.addNodes(host.entities);
    // The host's read-only list of the entities' references, in the collection's order.
    host.checkEvents(state, kNodesAdded, [&host](const ZEL::ZELAny_24_8& payload) -> const char* {
        const auto record = dromla::testing::decodeNodeRecord(payload);
        const auto* list = dynamic_cast<const ReferenceList*>(record.entities);
        if (list == nullptr) return "the event carries no reference list of the host's";
        const std::vector<EntityReference>& references = list->references();
        if (references.size() != host.entities.size())
            return "the event lists another number of entities";
        for (std::size_t i = 0; i < references.size(); ++i)
            if (!BenchHost::isReferenceOf(references[i], i))
                return "the event lists another entity's reference";
        if (!record.properties.empty()) return "the event carries properties";
        return nullptr;
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RemoveNodes(benchmark::State& state) {
    BenchHost host(static_cast<std::size_t>(state.range(0)));
    BrowserHelper helper;
    for (auto _ : state) helper.removeNodes(host.entities);
    // The entities themselves, in the collection's order.
    host.checkEvents(state, kNodesRemoved, [&host](const ZEL::ZELAny_24_8& payload) -> const char* {
        const auto record = dromla::testing::decodeNodeRemoveRecord(payload);
        if (record.count != host.entities.size() || record.entities.size() != host.entities.size())
            return "the event carries another number of entities";
        for (std::size_t i = 0; i < record.entities.size(); ++i)
            if (record.entities[i] != host.entities[i].get())
                return "the event carries another entity";
        if (!record.properties.empty() || record.reserved != 0)
            return "the event carries properties or a reserved word";
        return nullptr;
    });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(AddNodes)->Arg(1000)->Arg(10000);
BENCHMARK(RemoveNodes)->Arg(1000)->Arg(10000);

}  // namespace
