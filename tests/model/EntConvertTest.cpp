#include "Utilities/model/EntConvert.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeEOMCore.h"
#include "fakehost/FakeEOMEntity.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakeEntRef.h"
#include "fakehost/FakePersistentObject.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ModelHostFixture.h"

namespace {

using dromla::testing::FakeDependencyStore;
using dromla::testing::FakeEntity;
using dromla::testing::FakeEntityList;
using dromla::testing::FakeEntRef;
using dromla::testing::FakeEOMCore;
using dromla::testing::FakeEOMEntity;
using dromla::testing::FakeEOMObject;
using dromla::testing::FakePersistentObject;
using dromla::testing::FakeReferenceKey;
using dromla::testing::FakeReferenceList;
using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::appfw::IEntityInterface;
using orvo::kelda::appfw::IEntRefInterface;
using orvo::kelda::appfw::IEntRefListInterface;
using orvo::kelda::plugin::dromla::EntConvert;
using ZEL::PersistenceFW::CAEData::EntityReferenceSequence;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using Words = EntConvert::Words;
using Keys = std::vector<FakeReferenceKey>;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<EntConvert>::value, "EntConvert copies trivially");

// Turns references into plain keys, so that a failed comparison is about values and order rather
// than about handles.
Keys keysOf(const EntityReferenceSequence& references) {
    Keys keys;
    for (const auto& reference : references) keys.push_back(FakeReferenceKey::of(reference));
    return keys;
}

std::vector<IEntityInterface*> pointersOf(const IEntities& entities) {
    std::vector<IEntityInterface*> pointers;
    for (const auto& entity : entities) pointers.push_back(entity.ptr);
    return pointers;
}

// Gives null both for a null list and for a list of another kind, so callers assert on the result
// before they dereference it.
FakeReferenceList* fakeOf(const EntConvert::ListHandle& list) {
    return dynamic_cast<FakeReferenceList*>(list.ptr);
}

FakeEntityList* fakeOf(const EntConvert::EntityListHandle& list) {
    return dynamic_cast<FakeEntityList*>(list.ptr);
}

class EntConvertTest : public ModelHostFixture {
protected:
    // A test-owned reference list holding the entities' references, as a read-only handle.
    EntConvert::ConstListHandle constListOf(std::vector<FakeEntity*> entities,
                                            bool withDangling = false) {
        // The list is made by the fixture and outlives the handle returned here, so a test can let
        // the handle go as a temporary.
        auto& list = make<FakeReferenceList>();
        for (FakeEntity* entity : entities) list.append(entity->reference());
        if (withDangling) list.append(danglingReference());
        return list.handle<IEntityReferenceConstListInterface>();
    }

    EntConvert convert;
};

// --- sequences and entities -------------------------------------------------------------

TEST_F(EntConvertTest, ReferenceListToSequenceKeepsOrderAndDuplicates) {
    // The input b, a, b is neither in creation order nor free of repeats, so sorting or removing
    // duplicates on the way would show.
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    EXPECT_EQ(keysOf(convert.toEntRefSeq(constListOf({&b, &a, &b}))),
              (Keys{b.key(), a.key(), b.key()}));
    EXPECT_TRUE(convert.toEntRefSeq(EntConvert::ConstListHandle()).empty());
}

TEST_F(EntConvertTest, ReferenceListWithoutIteratorGivesNothing) {
    auto& list = make<FakeReferenceList>();
    list.append(makeEntity().reference());
    // The list does hold a reference, so the empty result comes from the null iterator alone. One
    // request means the conversion does not try again.
    list.handOutNoIterator(true);
    EXPECT_TRUE(convert.toEntRefSeq(list.handle<IEntityReferenceConstListInterface>()).empty());
    EXPECT_EQ(list.iteratorRequests(), 1);
}

TEST_F(EntConvertTest, EntitiesToSequenceKeepsDuplicatesAndSkipsNull) {
    FakeEntity& a = makeEntity();
    // The null sits between two equal entities: it must be skipped without ending the loop, and
    // the repeat must survive, which leaves two keys.
    const IEntities entities{a.handle<IEntityInterface>(), ZEL::ZELSmartPointer<IEntityInterface>(),
                             a.handle<IEntityInterface>()};
    EXPECT_EQ(keysOf(convert.toEntRefSeq(entities)), (Keys{a.key(), a.key()}));
    EXPECT_TRUE(convert.toEntRefSeq(IEntities()).empty());
}

TEST_F(EntConvertTest, ReferencesWithoutEntityAreSkipped) {
    FakeEntity& first = makeEntity();
    FakeEntity& third = makeEntity();
    const EntityReferenceSequence references{first.reference(), danglingReference(),
                                             third.reference()};
    EXPECT_EQ(pointersOf(convert.toEntities(references)),
              (std::vector<IEntityInterface*>{&first, &third}));
    // Each reference costs one lookup, in input order, and the dangling one is asked for too. It
    // is dropped because the root manager finds nothing, not because it is recognized beforehand.
    EXPECT_EQ(rootManager().entityRequests(),
              (Keys{first.key(), FakeReferenceKey::of(danglingReference()), third.key()}));
    EXPECT_EQ(pointersOf(convert.toEntities(constListOf({&third, &first}, true))),
              (std::vector<IEntityInterface*>{&third, &first}));
}

TEST_F(EntConvertTest, WithoutRootManagerNoEntityIsFound) {
    FakeEntity& entity = makeEntity();
    Corvelle::rootManager_.reset();
    EXPECT_TRUE(convert.toEntities(EntityReferenceSequence{entity.reference()}).empty());
    // The entity vector is merely empty, but an entity list is null, because the root manager is
    // the one that makes such lists. Callers have to test for null here.
    EXPECT_TRUE(convert.toEntList(IEntities{entity.handle<IEntityInterface>()}).isNull());
    EXPECT_TRUE(convert.toEntList(constListOf({&entity})).isNull());
    EXPECT_TRUE(rootManager().entityRequests().empty());
}

// --- entity lists -----------------------------------------------------------------------

TEST_F(EntConvertTest, EntityListsComeFromTheRootManagerInOrder) {
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    const EntConvert::EntityListHandle fromEntities =
        convert.toEntList(IEntities{b.handle<IEntityInterface>(), a.handle<IEntityInterface>()});
    ASSERT_NE(fakeOf(fromEntities), nullptr);
    EXPECT_EQ(fakeOf(fromEntities)->entities(), (std::vector<IEntityInterface*>{&b, &a}));

    // Going to entities drops the dangling reference, so a, dangling, a becomes a, a.
    const EntConvert::EntityListHandle fromReferences = convert.toEntList(
        EntityReferenceSequence{a.reference(), danglingReference(), a.reference()});
    ASSERT_NE(fakeOf(fromReferences), nullptr);
    EXPECT_EQ(fakeOf(fromReferences)->entities(), (std::vector<IEntityInterface*>{&a, &a}));

    const EntConvert::EntityListHandle fromList = convert.toEntList(constListOf({&a, &b}));
    ASSERT_NE(fakeOf(fromList), nullptr);
    EXPECT_EQ(fakeOf(fromList)->entities(), (std::vector<IEntityInterface*>{&a, &b}));
}

TEST_F(EntConvertTest, EmptyInputsStillAskForAnEntityList) {
    // A null reference list counts as empty input. All three forms still obtain a list from the
    // root manager, so a null result stays reserved for a missing manager.
    for (const EntConvert::EntityListHandle& list :
         {convert.toEntList(EntConvert::ConstListHandle()), convert.toEntList(IEntities()),
          convert.toEntList(EntityReferenceSequence())}) {
        ASSERT_NE(fakeOf(list), nullptr);
        EXPECT_TRUE(fakeOf(list)->entities().empty());
    }
    EXPECT_EQ(rootManager().entityLists().size(), 3u);
}

// --- reference lists --------------------------------------------------------------------

TEST_F(EntConvertTest, ReferenceListsHoldTheReferencesInOrder) {
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    // No entity is looked up on this path, so the dangling reference is kept as it is: three in,
    // three out. This differs from the conversions to entities, which drop it.
    const EntConvert::ListHandle fromReferences = convert.toEntRefList(
        EntityReferenceSequence{b.reference(), danglingReference(), b.reference()});
    ASSERT_NE(fakeOf(fromReferences), nullptr);
    EXPECT_EQ(fakeOf(fromReferences)->keys(),
              (Keys{b.key(), FakeReferenceKey::of(danglingReference()), b.key()}));

    const EntConvert::ListHandle fromEntities = convert.toEntRefList(
        IEntities{a.handle<IEntityInterface>(), ZEL::ZELSmartPointer<IEntityInterface>(),
                  a.handle<IEntityInterface>()});
    ASSERT_NE(fakeOf(fromEntities), nullptr);
    EXPECT_EQ(fakeOf(fromEntities)->keys(), (Keys{a.key(), a.key()}));

    // Empty input gives an empty list, not null; null is kept for the case where no list could be
    // made.
    const EntConvert::ListHandle empty = convert.toEntRefList(IEntities());
    ASSERT_NE(fakeOf(empty), nullptr);
    EXPECT_TRUE(fakeOf(empty)->keys().empty());
}

TEST_F(EntConvertTest, WithoutListsFromTheFactoryTheListIsNull) {
    FakeEntity& a = makeEntity();
    // Two different failures share one outcome: first a factory that returns no list, then no
    // factory at all. The container form follows the same rule.
    listFactory().makeNoLists(true);
    EXPECT_TRUE(convert.toEntRefList(EntityReferenceSequence{a.reference()}).isNull());
    EXPECT_TRUE(convert.toEntRefList(IEntities{a.handle<IEntityInterface>()}).isNull());
    Corvelle::entRefListFactory_.reset();
    EXPECT_TRUE(convert.toEntRefList(EntityReferenceSequence{a.reference()}).isNull());
    EXPECT_TRUE(
        convert.toEntRefList(container().handle<ZEL::ZELIServiceInterface>(), 4, Words{1}, Words{2})
            .isNull());
    // The list is obtained before the entities are asked for their references, so a failure there
    // leaves the entity untouched.
    EXPECT_EQ(a.referenceRequests(), 0);
}

// --- entity-reference objects -----------------------------------------------------------

TEST_F(EntConvertTest, EntRefContentsGiveEntitiesPerContentIdInIteratorOrder) {
    // The key consists of the container, the content id, the word from the first sequence and the
    // word from the second. An entity stored under 4, 1, 10 is thus found from content id 4 with
    // the pair (1, 10).
    FakeEntity& e41 = make<FakeEntity>(FakeReferenceKey{&container(), 4, 1, 10});
    FakeEntity& e42 = make<FakeEntity>(FakeReferenceKey{&container(), 4, 2, 20});
    FakeEntity& e7 = make<FakeEntity>(FakeReferenceKey{&container(), 7, 5, 50});
    for (FakeEntity* entity : {&e41, &e42, &e7}) rootManager().registerEntity(*entity);

    auto& entRef = make<FakeEntRef>(FakeReferenceKey{&container(), 0, 0, 0});
    ZEL::ZELResult_24_8 result;
    // The sequences are read in parallel: (2, 20) finds e42, (9, 90) finds nothing and is skipped,
    // (1, 10) finds e41. Id 7 adds e7 from (5, 50), giving e42, e41, e7.
    entRef.setContents(result, 4, Words{2, 9, 1}, Words{20, 90, 10});  // (9, 90) names nothing
    entRef.setContents(result, 7, Words{5}, Words{50});
    const IEntities entities = convert.toEntity(entRef.handle<IEntRefInterface>());
    EXPECT_EQ(pointersOf(entities), (std::vector<IEntityInterface*>{&e42, &e41, &e7}));
    // The container is asked for once per pair, found or not: three pairs under id 4 and one under
    // id 7.
    EXPECT_EQ(entRef.containerRequests(), 4);
    EXPECT_TRUE(convert.toEntity(ZEL::ZELSmartPointer<IEntRefInterface>()).empty());
}

TEST_F(EntConvertTest, ANullContentIteratorEndsOnlyThatContentId) {
    // Id 4 would name e4 if it were iterated; its iterator is null, so only id 7 counts.
    FakeEntity& e4 = make<FakeEntity>(FakeReferenceKey{&container(), 4, 1, 10});
    FakeEntity& e7 = make<FakeEntity>(FakeReferenceKey{&container(), 7, 5, 50});
    for (FakeEntity* entity : {&e4, &e7}) rootManager().registerEntity(*entity);

    auto& entRef = make<FakeEntRef>(FakeReferenceKey{&container(), 0, 0, 0});
    ZEL::ZELResult_24_8 result;
    entRef.setContents(result, 4, Words{1}, Words{10});
    entRef.setContents(result, 7, Words{5}, Words{50});
    entRef.handOutNoIteratorFor(4);
    const IEntities entities = convert.toEntity(entRef.handle<IEntRefInterface>());
    EXPECT_EQ(pointersOf(entities), std::vector<IEntityInterface*>{&e7});
    // Both ids are asked for an iterator, 4 before 7, so the null for 4 does not stop the outer
    // loop. The single container request and the single lookup below belong to the one pair of id
    // 7.
    EXPECT_EQ(entRef.contentIteratorRequests(), (std::vector<std::uint32_t>{4, 7}));
    EXPECT_EQ(entRef.containerRequests(), 1);
    EXPECT_EQ(rootManager().entityRequests(), Keys{e7.key()});
}

TEST_F(EntConvertTest, EntRefWithoutContentsOrRootManagerGivesNothing) {
    auto& entRef = make<FakeEntRef>(FakeReferenceKey{&container(), 0, 0, 0});
    EXPECT_TRUE(convert.toEntity(entRef.handle<IEntRefInterface>()).empty());
    ZEL::ZELResult_24_8 result;
    entRef.setContents(result, 4, Words{1}, Words{1});
    // The content now names a registered entity, so the empty result that follows is due to the
    // missing root manager alone.
    rootManager().registerEntity(make<FakeEntity>(FakeReferenceKey{&container(), 4, 1, 1}));
    Corvelle::rootManager_.reset();
    EXPECT_TRUE(convert.toEntity(entRef.handle<IEntRefInterface>()).empty());
}

// --- the container form of toEntRefList ---------------------------------------------------

class EntConvertContainerTest : public EntConvertTest {
protected:
    // Runs the container form with content id 4. The service handle is filled by hand, so the
    // reference is added before the raw pointer is stored; the handle gives one back when it goes
    // out of scope. A null object leaves the service null, which is a case of its own.
    EntConvert::ListHandle convertContainer(ZEL::ZELIServiceInterface* object,
                                            const Words& first = Words{1, 2},
                                            const Words& second = Words{3, 4}) {
        ZEL::ZELIService service;
        if (object != nullptr) {
            object->addRef();
            service.ptr = object;
        }
        return convert.toEntRefList(service, 4, first, second);
    }

    // The one entity-reference object in the list, with its words and contents checked.
    void expectOneEntry(const EntConvert::ListHandle& list, const FakeReferenceKey& key) {
        // A failed assertion here leaves this helper, not the calling test. The checks below
        // expect the default words {1, 2} and {3, 4}, so callers must not pass others.
        ASSERT_NE(fakeOf(list), nullptr);
        const auto entries = fakeOf(list)->entRefs();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]->key(), key);
        const auto contents = entries[0]->contents();
        ASSERT_EQ(contents.size(), 1u);
        EXPECT_EQ(contents[0].contentId, 4u);
        EXPECT_EQ(contents[0].first, (std::vector<std::uint32_t>{1, 2}));
        EXPECT_EQ(contents[0].second, (std::vector<std::uint32_t>{3, 4}));
        const auto calls = entRefFactory().calls();
        // Exactly one factory call means the entry was newly made. Tests that reuse an existing
        // entry therefore cannot go through this helper.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].flag);
    }

    // Outlives every fake the fixture makes.
    FakeDependencyStore store;

    void expectEmpty(const EntConvert::ListHandle& list) {
        ASSERT_NE(fakeOf(list), nullptr);
        EXPECT_TRUE(fakeOf(list)->keys().empty());
        // Also rules out that an entry was made and then not added: the conversion must have
        // stopped before it reached the factory.
        EXPECT_TRUE(entRefFactory().calls().empty());
    }
};

TEST_F(EntConvertContainerTest, AnEmptyFirstSequenceOrNullContainerGivesAnEmptyList) {
    // The first sequence alone decides. It is empty here while the second holds a 3, and still no
    // entry is made.
    expectEmpty(convertContainer(&container(), Words(), Words{3}));
    expectEmpty(convertContainer(nullptr));
}

TEST_F(EntConvertContainerTest, AContainerThatIsNeitherGetsAnEntryWithZeroWords) {
    // Zero words are a valid result, not a failure: the entry is made with the container itself
    // and 0, 0, 0.
    expectOneEntry(convertContainer(&container()), FakeReferenceKey{&container(), 0, 0, 0});
}

TEST_F(EntConvertContainerTest, APersistentContainerGetsItsEntitysWords) {
    FakeEntity& entity = makeEntity();
    auto& persistent = make<FakePersistentObject>();
    // The persistent object names the entity by its full key. The new entry takes over the
    // entity's three words but keeps the service that was passed in as its container, not the
    // entity's own.
    persistent.setEntityReference(entity.key().container, entity.key().w1, entity.key().w2,
                                  entity.key().w3);
    const FakeReferenceKey k = entity.key();
    expectOneEntry(convertContainer(persistent.asService()),
                   FakeReferenceKey{persistent.asService(), k.w1, k.w2, k.w3});
    // One request to the entity shows that the words come from the reference it gives of itself,
    // after it was looked up.
    EXPECT_EQ(entity.referenceRequests(), 1);
}

TEST_F(EntConvertContainerTest, APersistentContainerThatNamesNoEntityStopsWithAnEmptyList) {
    auto& persistent = make<FakePersistentObject>();
    // No entity is registered under this key. The reference itself was obtained, so the conversion
    // stops with an empty list instead of going on with zero words.
    persistent.setEntityReference(&container(), 99, 1, 0);
    expectEmpty(convertContainer(persistent.asService()));
    // Without a root manager the lookup cannot succeed either, and the outcome is the same empty
    // list.
    Corvelle::rootManager_.reset();
    persistent.setEntityReference(&container(), 1, 1, 0);
    expectEmpty(convertContainer(persistent.asService()));
}

TEST_F(EntConvertContainerTest, AFailedPersistentReferenceLeavesTheWordsZero) {
    auto& persistent = make<FakePersistentObject>();
    // A nonzero code makes the request for the reference fail. That is treated like a container
    // without a reference, so an entry with zero words is made, in contrast to a reference that
    // names no entity.
    persistent.setResultCode(5);
    expectOneEntry(convertContainer(persistent.asService()),
                   FakeReferenceKey{persistent.asService(), 0, 0, 0});
}

TEST_F(EntConvertContainerTest, TheEngineeringObjectsEntityComesFirst) {
    auto& core = make<FakeEOMCore>(store);
    install(Corvelle::eomObjectFactory_, core);
    auto& persistent = make<FakePersistentObject>();
    persistent.setEntityReference(&container(), 99, 9, 9);  // would stop the list if asked
    // The core finds this object by its persistent object, and the object is an entity as well.
    // Its own words 3, 4, 5 go into the entry, although the test does not register it with the
    // root manager.
    auto& object =
        make<FakeEOMEntity>(store, GUIDDATA{1, 2}, FakeReferenceKey{&container(), 3, 4, 5});
    object.setPersistentObject(&persistent);

    expectOneEntry(convertContainer(persistent.asService()),
                   FakeReferenceKey{persistent.asService(), 3, 4, 5});
    EXPECT_EQ(core.wrapped().size(), 1u);
    // Zero requests prove the order: once the engineering object has supplied the words, the
    // persistent object is not consulted.
    EXPECT_EQ(persistent.referenceRequests(), 0);
}

TEST_F(EntConvertContainerTest, AnEngineeringObjectThatIsNoEntityFallsBackToThePersistentObject) {
    auto& core = make<FakeEOMCore>(store);
    install(Corvelle::eomObjectFactory_, core);
    FakeEntity& entity = makeEntity();
    auto& persistent = make<FakePersistentObject>();
    const FakeReferenceKey k = entity.key();
    persistent.setEntityReference(k.container, k.w1, k.w2, k.w3);
    // The core does find this object, but it offers no entity, so the search moves on to the
    // persistent object and ends with the words of the registered entity.
    auto& object = make<FakeEOMObject>(store, GUIDDATA{7, 7});
    object.setPersistentObject(&persistent);

    expectOneEntry(convertContainer(persistent.asService()),
                   FakeReferenceKey{persistent.asService(), k.w1, k.w2, k.w3});
    EXPECT_EQ(persistent.referenceRequests(), 1);
}

TEST_F(EntConvertContainerTest, AnEntryAlreadyInTheListIsReusedNotMade) {
    auto& list = make<FakeReferenceList>();
    // A plain container gets the words 0, 0, 0, so this entry already has the key the conversion
    // will look for.
    auto& existing = make<FakeEntRef>(FakeReferenceKey{&container(), 0, 0, 0});
    list.addEntRef(existing.handle<IEntRefInterface>());
    // The next list the factory gives out is this prepared one, which is how an entry can be
    // present before the conversion starts.
    listFactory().handOutNext(list);

    const EntConvert::ListHandle got = convertContainer(&container());
    EXPECT_EQ(fakeOf(got), &list);
    EXPECT_TRUE(entRefFactory().calls().empty());
    EXPECT_EQ(list.entRefs(), std::vector<FakeEntRef*>{&existing});
    // Reusing the entry still stores the new contents in it, exactly once.
    EXPECT_EQ(existing.setContentsCalls(), 1);
}

TEST_F(EntConvertContainerTest, AnExistingEntryIsLookedUpByTheWordsInTheirOrder) {
    // The persistent object names an alias of the entity; the entity's own words, distinct and
    // nonzero, are the ones to look up, and every other order of them names another entry.
    FakeEntity& entity = make<FakeEntity>(FakeReferenceKey{&container(), 5, 6, 7});
    // Registered under 1, 1, 1, while the entity's own key says 5, 6, 7. Looking entries up by the
    // persistent object's words instead of the entity's would therefore miss.
    rootManager().registerEntity(FakeReferenceKey{&container(), 1, 1, 1}, &entity);
    auto& persistent = make<FakePersistentObject>();
    persistent.setEntityReference(&container(), 1, 1, 1);
    ZEL::ZELIServiceInterface* const service = persistent.asService();

    auto& list = make<FakeReferenceList>();
    // These are all six orders of 5, 6 and 7, with the right one last. Swapping two words in the
    // lookup would hit one of the first five entries rather than fail outright.
    const std::uint32_t orders[][3] = {{5, 7, 6}, {6, 5, 7}, {6, 7, 5},
                                       {7, 5, 6}, {7, 6, 5}, {5, 6, 7}};
    std::vector<FakeEntRef*> entries;
    for (const auto& w : orders) {
        entries.push_back(&make<FakeEntRef>(FakeReferenceKey{service, w[0], w[1], w[2]}));
        list.addEntRef(entries.back()->handle<IEntRefInterface>());
    }
    FakeEntRef* const wanted = entries.back();
    listFactory().handOutNext(list);

    EXPECT_EQ(fakeOf(convertContainer(service)), &list);
    EXPECT_EQ(list.entRefLookups(), Keys{(FakeReferenceKey{service, 5, 6, 7})});
    EXPECT_TRUE(entRefFactory().calls().empty());
    // Six calls come from the setup above and the seventh from the conversion, which adds the
    // found entry again. The list keeps its six entries, so adding one that is already there
    // changes nothing.
    EXPECT_EQ(list.addEntRefCalls().size(), entries.size() + 1);
    EXPECT_EQ(list.addEntRefCalls().back(), static_cast<IEntRefInterface*>(wanted));
    EXPECT_EQ(list.entRefs(), entries) << "found, not duplicated";
    for (FakeEntRef* entry : entries) EXPECT_EQ(entry->setContentsCalls(), entry == wanted ? 1 : 0);
    const auto contents = wanted->contents();
    ASSERT_EQ(contents.size(), 1u);
    EXPECT_EQ(contents[0].contentId, 4u);
    EXPECT_EQ(contents[0].first, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(contents[0].second, (std::vector<std::uint32_t>{3, 4}));
}

TEST_F(EntConvertContainerTest, WithoutAnEntryToAddTheListStaysEmpty) {
    // The list is made before the entry, so without a factory for entries the caller still gets a
    // list, just an empty one.
    Corvelle::entRefContainerFactory_.reset();
    const EntConvert::ListHandle list = convertContainer(&container());
    ASSERT_NE(fakeOf(list), nullptr);
    EXPECT_TRUE(fakeOf(list)->keys().empty());
}

TEST_F(EntConvertContainerTest, AListWithoutTheEntRefListInterfaceRaises) {
    auto& list = make<FakeReferenceList>();
    // Entries can be added only through this interface. A list that lacks it is treated as an
    // error and raises, unlike the missing services, which lead to null or empty results.
    list.refuseInterface<IEntRefListInterface>(1);
    listFactory().handOutNext(list);
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        convertContainer(&container()), 2010000001,
        "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.IEntRefList "
        "failed. Object does not implement the desired interface.");
}

// The exception passes through the conversion, whereas EOMObjectAdapter::wrap answers null for the
// same failure. Even a plain container reaches the factory, since the engineering object is tried
// first.
TEST_F(EntConvertContainerTest, AFailingWrapReachesTheCaller) {
    auto& core = make<FakeEOMCore>(store);
    core.throwOnWrap(dromla::testing::HostFailure::Framework);
    install(Corvelle::eomObjectFactory_, core);
    EXPECT_THROW(convertContainer(&container()), ZEL::ZELSystemException_24);
}

}  // namespace
