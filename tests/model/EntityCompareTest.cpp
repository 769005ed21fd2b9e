/*
 * Tests how EntityCompare, EntityHashCompare and EntityEquanPred order, match and hash entities.
 * Constructing one of them fills a process-wide adapter manager handle from Corvelle::rootManager_
 * while that handle is empty; with a filled handle the host answers, and with an empty one the
 * fields of the references decide. A test that needs another root manager, or none, has to arrange
 * it before building its first comparer, because a filled handle is kept. The recording manager
 * gives deliberately unusual answers, so a result can be traced to the host. The predicate tests
 * also follow reference counts through copies, assignments and moves.
 */
#include "Utilities/model/EntityCompare.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/model/EntityEquanPred.h"
#include "Utilities/model/EntityHashCompare.h"
#include "fakehost/FakeRootManager.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IInterfaceAdapterManagerInterface.h"
#include "tests/model/EOMObjectsFixture.h"
#include "tests/model/OrderingInvariants.h"
#include "tests/support/EntityCompareAccess.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::entityCompareAdapterManager;
using dromla::testing::EOMObjectsFixture;
using dromla::testing::expectSetInvariants;
using dromla::testing::FakeEntity;
using dromla::testing::FakeReferenceContainer;
using dromla::testing::FakeReferenceKey;
using dromla::testing::FakeRootManager;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IInterfaceAdapterManagerInterface;
using orvo::kelda::plugin::dromla::EntityCompare;
using orvo::kelda::plugin::dromla::EntityEquanPred;
using orvo::kelda::plugin::dromla::EntityHashCompare;
using ZEL::PersistenceFW::CAEData::EntityReference;
using Entity = EntityCompare::Entity;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<EntityCompare>::value, "EntityCompare copies trivially");
static_assert(std::is_trivially_copyable<EntityHashCompare>::value,
              "EntityHashCompare copies trivially");

// A root manager whose comparison is observable: it records the references of every call in
// the caller's order, orders them backwards, takes references with equal w1 and w2 for one
// entity, and answers a hash set by the test.
class RecordingRootManager : public FakeRootManager {
public:
    // One entry per host call. The references stand in argument order: two for equals and
    // lessThan, one for hashCode.
    struct Call {
        std::string operation;
        std::vector<FakeReferenceKey> references;
    };

    void setHash(std::int32_t hash) { m_hash = hash; }
    const std::vector<Call>& calls() const { return m_calls; }

    // Container and w3 are left out on purpose: words 1, 1, 0 and 1, 1, 9 are equal here but
    // differ when the fields decide, so a true answer must come from this override.
    bool equals(const EntityReference& first, const EntityReference& second) override {
        m_calls.push_back({"equals", {FakeReferenceKey::of(first), FakeReferenceKey::of(second)}});
        return first.w1 == second.w1 && first.w2 == second.w2;
    }
    // The call is recorded before the operands are swapped for the base class, so the log shows
    // what the caller passed while the answer is the reverse of the usual order.
    bool lessThan(const EntityReference& first, const EntityReference& second) override {
        m_calls.push_back(
            {"lessThan", {FakeReferenceKey::of(first), FakeReferenceKey::of(second)}});
        return FakeRootManager::lessThan(second, first);
    }
    // The answer does not depend on the reference; a test picks one value with setHash and looks
    // for it in the result.
    std::int32_t hashCode(const EntityReference& reference) override {
        m_calls.push_back({"hashCode", {FakeReferenceKey::of(reference)}});
        return m_hash;
    }

private:
    std::vector<Call> m_calls;
    std::int32_t m_hash = 0;
};

// Exposes the protected helpers.
class ExposedEntityCompare : public EntityCompare {
public:
    using EntityCompare::getByEntityReference;
    using EntityCompare::getEntityReferenceSafe;
};

// An equality for hashed containers keyed by entities.
struct SameEntity {
    // Builds a comparer per call, which uses the same shared handle as EntityHashCompare. Hash and
    // equality thus follow the same rule, as a hashed container needs: equal keys must have equal
    // hashes.
    bool operator()(const Entity& a, const Entity& b) const { return EntityCompare().equals(a, b); }
};

class EntityCompareTest : public EOMObjectsFixture {
protected:
    // The shared handle stores an interface pointer, and a base subobject may lie at another
    // address than the whole object, so the expected address needs the same conversion.
    IInterfaceAdapterManagerInterface* adapterOf(FakeRootManager& manager) {
        return static_cast<IInterfaceAdapterManagerInterface*>(&manager);
    }
    // Call this before the test constructs any comparer or predicate. Once the shared handle
    // points to the fixture's own manager, installing another one no longer changes who answers.
    RecordingRootManager& installRecordingRootManager() {
        auto& manager = make<RecordingRootManager>();
        install(Corvelle::rootManager_, manager);
        return manager;
    }
};

// Covers the life of the shared handle: empty, filled by the first construction, then left alone
// by the later ones, whichever of the three classes they belong to.
TEST_F(EntityCompareTest, FirstConstructionFillsTheSharedHandleAndLaterOnesKeepIt) {
    EXPECT_TRUE(entityCompareAdapterManager().isNull()) << "empty when the library loads";
    EntityCompare first;
    EXPECT_EQ(entityCompareAdapterManager().ptr, adapterOf(rootManager()));
    EXPECT_EQ(rootManager().refCount(), 2) << "the service cache's and the shared handle's";
    // The count is taken after the first construction, which needed a cast to obtain the adapter
    // interface. An unchanged count afterwards shows that no further lookup took place.
    const int casts = rootManager().castCalls();

    EntityHashCompare second;
    EntityEquanPred third(EntityReference{});
    EXPECT_EQ(rootManager().castCalls(), casts) << "a filled handle is not looked up again";
    // Emptying the service cache does not empty the shared handle, so the fourth construction
    // still finds the old manager there.
    Corvelle::rootManager_.reset();
    EntityCompare fourth;
    EXPECT_EQ(entityCompareAdapterManager().ptr, adapterOf(rootManager())) << "never replaced";
}

// A missing root manager is not an error: construction succeeds and leaves the handle empty. The
// next construction tries again, and here a different class fills the handle that EntityCompare
// could not.
TEST_F(EntityCompareTest, WithoutRootManagerTheHandleStaysEmptyUntilOneIsThere) {
    Corvelle::rootManager_.reset();
    EntityCompare before;
    EXPECT_TRUE(entityCompareAdapterManager().isNull());
    install(Corvelle::rootManager_, rootManager());
    EntityHashCompare after;
    EXPECT_EQ(entityCompareAdapterManager().ptr, adapterOf(rootManager()));
}

// Unlike a missing root manager, one that lacks the adapter interface makes construction throw.
// The refusal set with 1 stays in force for all three attempts, until 0 lifts it.
TEST_F(EntityCompareTest, RootManagerWithoutAdapterInterfaceMakesEveryConstructionThrow) {
    rootManager().refuseInterface<IInterfaceAdapterManagerInterface>(1);
    const char* text =
        "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.IInterfaceAdapterManager "
        "failed. Object does not implement the desired interface.";
    EXPECT_ZEL_SYSTEM_EXCEPTION(EntityCompare(), 2010000001, text);
    EXPECT_ZEL_SYSTEM_EXCEPTION(EntityHashCompare(), 2010000001, text);
    EXPECT_ZEL_SYSTEM_EXCEPTION(EntityEquanPred{Entity()}, 2010000001, text);
    // Because the failed cast leaves nothing behind, a later construction starts from an empty
    // handle and can succeed once the interface is available.
    EXPECT_TRUE(entityCompareAdapterManager().isNull()) << "no handle is kept";

    rootManager().refuseInterface<IInterfaceAdapterManagerInterface>(0);
    EntityCompare again;
    EXPECT_EQ(entityCompareAdapterManager().ptr, adapterOf(rootManager()));
}

// The order of steps matters: the original is built while there is no root manager, so the handle
// is still empty when one is installed. Any lookup made by the copy would then show up as a filled
// handle and a counted cast.
TEST_F(EntityCompareTest, CopyingAPredicateDoesNotLookTheManagerUp) {
    Corvelle::rootManager_.reset();
    const EntityEquanPred original(Entity{});
    install(Corvelle::rootManager_, rootManager());
    const EntityEquanPred copy(original);
    EXPECT_TRUE(entityCompareAdapterManager().isNull());
    EXPECT_EQ(rootManager().castCalls(), 0);
}

// Checks that operands are passed on unswapped and that results come back unchanged. For
// lessThan(low, high) the recording manager evaluates high before low, so the expected answer is
// false although w2 is 1 against 2.
TEST_F(EntityCompareTest, ReferencesReachTheHostInTheCallersOrderAndItsAnswersComeBack) {
    RecordingRootManager& host = installRecordingRootManager();
    host.setHash(-77);
    const FakeReferenceKey low{&container(), 1, 1, 0};
    const FakeReferenceKey high{&container(), 1, 2, 0};
    // Differs from low in w3 alone, which the recording manager ignores but the comparison by
    // fields counts.
    const FakeReferenceKey lowTwin{&container(), 1, 1, 9};
    const EntityCompare compare;

    EXPECT_FALSE(compare.lessThan(low.toReference(), high.toReference()))
        << "the host orders these backwards";
    EXPECT_TRUE(compare.lessThan(high.toReference(), low.toReference()));
    EXPECT_TRUE(compare.equals(low.toReference(), lowTwin.toReference()))
        << "the host's identity rule, not the fields";
    EXPECT_EQ(compare.hashCode(low.toReference()), -77);

    // The size is asserted first because the indexed checks below would read past the end of a
    // shorter log.
    ASSERT_EQ(host.calls().size(), 4u);
    EXPECT_EQ(host.calls()[0].operation, "lessThan");
    EXPECT_EQ(host.calls()[0].references, (std::vector<FakeReferenceKey>{low, high}));
    EXPECT_EQ(host.calls()[1].references, (std::vector<FakeReferenceKey>{high, low}));
    EXPECT_EQ(host.calls()[2].operation, "equals");
    EXPECT_EQ(host.calls()[2].references, (std::vector<FakeReferenceKey>{low, lowTwin}));
    EXPECT_EQ(host.calls()[3].operation, "hashCode");
}

// A null entity is not filtered out before the host is asked: it travels as a default reference,
// in the operand position where the caller put it.
TEST_F(EntityCompareTest, EntityFormsCompareTheReferencesWithNullAsTheEmptyReference) {
    RecordingRootManager& host = installRecordingRootManager();
    FakeEntity& wing = makeEntity(u"wing");
    const EntityCompare compare;

    EXPECT_FALSE(compare.lessThan(Entity(), entityOf(wing))) << "the host orders backwards";
    EXPECT_FALSE(compare.equals(entityOf(wing), Entity()));
    compare.hashCode(Entity());
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[0].references, (std::vector<FakeReferenceKey>{{}, wing.key()}));
    EXPECT_EQ(host.calls()[1].references, (std::vector<FakeReferenceKey>{wing.key(), {}}));
    // The inner braces are one default key, so this is a list of one element and not an empty
    // list: hashing a null entity still makes a host call.
    EXPECT_EQ(host.calls()[2].references, (std::vector<FakeReferenceKey>{{}}));
    // The entity is an operand of lessThan and of equals, hence 2; the hashCode call had the null
    // entity, and key() in the expectations adds nothing to the count.
    EXPECT_EQ(wing.referenceRequests(), 2) << "one reference query per entity operand";
}

// Covers both directions: from entity to reference, where null gives the empty reference, and from
// reference to entity, where an unresolvable reference gives a null entity and no exception.
TEST_F(EntityCompareTest, ProtectedHelpersReadReferencesAndResolveEntities) {
    FakeEntity& wing = makeEntity(u"wing");
    const ExposedEntityCompare compare;

    const EntityReference empty = compare.getEntityReferenceSafe(Entity());
    EXPECT_TRUE(empty.container.isNull());
    // The empty reference still has a typed container handle: the pointer is null, but its type
    // can be read.
    EXPECT_EQ(empty.container.type->key, "ZEL.ZELIService");
    EXPECT_EQ(FakeReferenceKey::of(empty), FakeReferenceKey{});
    EXPECT_EQ(FakeReferenceKey::of(compare.getEntityReferenceSafe(entityOf(wing))), wing.key());

    EXPECT_EQ(compare.getByEntityReference(wing.reference()).ptr, entityOf(wing).ptr);
    EXPECT_TRUE(compare.getByEntityReference(danglingReference()).isNull());
    // The comparer was built with a root manager present, and the same object now stops resolving.
    // Finding an entity thus depends on the current service cache and not on the shared handle
    // filled earlier.
    Corvelle::rootManager_.reset();
    EXPECT_TRUE(compare.getByEntityReference(wing.reference()).isNull())
        << "no root manager: no entity";
}

// Without adapter manager the references' own fields decide.
struct FieldRow {
    // The row states a before b and whether both are equal; the test derives b before a from these
    // two, so it needs no column of its own.
    const char* name;
    FakeReferenceKey a;
    FakeReferenceKey b;
    bool less;
    bool equal;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it, failure messages would fall back to a generic dump of the row.
void PrintTo(const FieldRow& row, std::ostream* out) { *out << row.name; }

class EntityCompareWithoutAdapterTest : public EOMObjectsFixture,
                                        public ::testing::WithParamInterface<FieldRow> {
protected:
    // The reset follows the base set-up, so whatever root manager that provides is gone before a
    // test builds its first comparer and the shared handle stays empty.
    void SetUp() override {
        EOMObjectsFixture::SetUp();
        Corvelle::rootManager_.reset();
    }
};

TEST_P(EntityCompareWithoutAdapterTest, ComparesAndHashesTheReferencesFields) {
    const FieldRow& row = GetParam();
    const EntityCompare compare;
    // With a filled handle the host would answer and the rows would no longer test the comparison
    // by fields, so the test stops here in that case.
    ASSERT_TRUE(entityCompareAdapterManager().isNull());
    const EntityReference a = row.a.toReference();
    const EntityReference b = row.b.toReference();
    EXPECT_EQ(compare.lessThan(a, b), row.less);
    EXPECT_EQ(compare.equals(a, b), row.equal);
    EXPECT_EQ(compare.equals(b, a), row.equal);
    if (row.equal) {
        EXPECT_FALSE(compare.lessThan(b, a));
        // Equal references must have equal hashes. Nothing is asked of unequal ones, since
        // collisions are allowed.
        EXPECT_EQ(compare.hashCode(a), compare.hashCode(b));
    } else {
        // Exactly one direction may be true. In row W3Counts a is not before b, so this line is
        // what demands that b comes before a.
        EXPECT_NE(compare.lessThan(a, b), compare.lessThan(b, a)) << "unequal ones are ordered";
    }
    // Without a root manager the predicate cannot resolve an entity, yet its reference form still
    // works because it compares the stored reference.
    EXPECT_EQ(EntityEquanPred(a)(b), row.equal);
}

// As an unsigned number this is 2147483648, but as a signed 32-bit one it would be negative.
// Comparing it with 1 therefore reveals which kind of comparison is used.
constexpr std::uint32_t kTopBit = 0x80000000u;

// The words count in the order w1, w2, w3. In W1BeforeW2, 2 against 1 settles the order although
// the later words, 0 against 9, point the other way; W3Counts ties on 1, 1 and falls through to
// w3.
INSTANTIATE_TEST_SUITE_P(
    Fields, EntityCompareWithoutAdapterTest,
    ::testing::Values(
        FieldRow{"EmptyReferences", {}, {}, false, true},
        FieldRow{"EmptyBeforeWordOne", {}, {nullptr, 1, 0, 0}, true, false},
        FieldRow{"W1Unsigned", {nullptr, 1, 0, 0}, {nullptr, kTopBit, 0, 0}, true, false},
        FieldRow{"W1BeforeW2", {nullptr, 2, 0, 0}, {nullptr, 1, 9, 9}, false, false},
        FieldRow{"W2", {nullptr, 1, 1, 0}, {nullptr, 1, 2, 0}, true, false},
        FieldRow{"W3Counts", {nullptr, 1, 1, kTopBit}, {nullptr, 1, 1, 1}, false, false},
        FieldRow{"SameFields", {nullptr, 4, 5, 6}, {nullptr, 4, 5, 6}, false, true}),
    dromla::testing::RowName());

// All three words are equal, so just the container can tell the references apart.
TEST_F(EntityCompareTest, WithoutAdapterTheContainerDecidesFirst) {
    Corvelle::rootManager_.reset();
    auto& other = make<FakeReferenceContainer>("other container");
    // The order follows the container addresses, which may change from run to run, so it is
    // computed here. std::less gives a total order even for pointers to unrelated objects, which
    // the built-in operator does not promise.
    const bool otherFirst = std::less<const void*>()(&other, &container());
    const FakeReferenceKey mine{&container(), 1, 1, 1};
    const FakeReferenceKey theirs{&other, 1, 1, 1};
    const EntityCompare compare;
    EXPECT_FALSE(compare.equals(mine.toReference(), theirs.toReference()));
    EXPECT_EQ(compare.lessThan(theirs.toReference(), mine.toReference()), otherFirst);
    EXPECT_EQ(compare.lessThan(mine.toReference(), theirs.toReference()), !otherFirst);
}

// Seven handles stand for five keys, c, null, a, d and b, since a and null occur twice. The null
// entity is an ordinary key in both the ordered and the hashed container.
TEST_F(EntityCompareTest, WithoutAdapterEntityContainersKeepTheirInvariants) {
    Corvelle::rootManager_.reset();
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    FakeEntity& c = makeEntity();
    auto& d = eomEntity({4, 0}, "d");
    const std::vector<Entity> entities = {entityOf(c), Entity(),    entityOf(a), entityOf(d),
                                          entityOf(b), entityOf(a), Entity()};
    expectSetInvariants(entities, EntityHashCompare());

    std::unordered_set<Entity, EntityHashCompare, SameEntity> hashed(entities.begin(),
                                                                     entities.end());
    EXPECT_EQ(hashed.size(), 5u);
    for (const Entity& entity : entities) EXPECT_EQ(hashed.count(entity), 1u);
    EXPECT_EQ(hashed.erase(entityOf(a)), 1u);
    EXPECT_EQ(hashed.count(entityOf(a)), 0u);
    EXPECT_TRUE(entityCompareAdapterManager().isNull());
}

// The same checks with the fixture's manager deciding. Eight handles give five keys; if the entity
// with the zero id were taken for the null entity, the hashed set would hold four.
TEST_F(EntityCompareTest, HostOrderedContainersKeepTheirInvariants) {
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    auto& zero = eomEntity({0, 0}, "zero id");
    auto& engineering = eomEntity({7, 0}, "engineering");
    const std::vector<Entity> entities = {
        entityOf(engineering), Entity(),    entityOf(b), entityOf(zero),
        entityOf(a),           entityOf(b), Entity(),    entityOf(zero)};
    expectSetInvariants(entities, EntityHashCompare());

    std::unordered_set<Entity, EntityHashCompare, SameEntity> hashed(entities.begin(),
                                                                     entities.end());
    EXPECT_EQ(hashed.size(), 5u);
    EXPECT_EQ(hashed.count(entityOf(zero)), 1u);
    EXPECT_EQ(entityCompareAdapterManager().ptr, adapterOf(rootManager()));
}

// A signed 32-bit host hash and the 64-bit value expected from the functor. Widening must keep the
// sign: -2 becomes 0xFFFFFFFFFFFFFFFE, whereas a detour through an unsigned 32-bit type would give
// 0x00000000FFFFFFFE.
struct HashRow {
    const char* name;
    std::int32_t hash;
    std::uint64_t extended;
};

void PrintTo(const HashRow& row, std::ostream* out) { *out << row.name; }

// Inherits from EntityCompareTest to reuse installRecordingRootManager, and adds the parameter
// that TEST_P needs.
class EntityHashCompareTest : public EntityCompareTest,
                              public ::testing::WithParamInterface<HashRow> {};

TEST_P(EntityHashCompareTest, SignExtendsTheHostsHash) {
    RecordingRootManager& host = installRecordingRootManager();
    host.setHash(GetParam().hash);
    FakeEntity& wing = makeEntity(u"wing");
    const EntityHashCompare hash;
    EXPECT_EQ(hash(wing.reference()), GetParam().extended);
    EXPECT_EQ(hash(entityOf(wing)), GetParam().extended);
}

INSTANTIATE_TEST_SUITE_P(
    Hashes, EntityHashCompareTest,
    ::testing::Values(HashRow{"MinusTwo", -2, 0xFFFFFFFFFFFFFFFEull},
                      HashRow{"MinusOne", -1, 0xFFFFFFFFFFFFFFFFull}, HashRow{"Zero", 0, 0},
                      HashRow{"Positive", 5, 5},
                      HashRow{"Smallest", std::numeric_limits<std::int32_t>::min(),
                              0xFFFFFFFF80000000ull},
                      HashRow{"Largest", std::numeric_limits<std::int32_t>::max(), 0x7FFFFFFFull}),
    dromla::testing::RowName());

// With one argument the functor hashes, with two it orders, so one type can serve both kinds of
// container. As an order it must answer false for an entity against itself; read as an equality,
// it would make a hashed container miss its own keys.
TEST_F(EntityCompareTest, HashComparesTwoArgumentFormIsTheOrder) {
    RecordingRootManager& host = installRecordingRootManager();
    FakeEntity& low = makeEntity();
    FakeEntity& high = makeEntity();
    const EntityHashCompare compare;
    EXPECT_TRUE(compare(high.reference(), low.reference())) << "the host's backward order";
    EXPECT_FALSE(compare(entityOf(low), entityOf(high)));
    EXPECT_FALSE(compare(entityOf(low), entityOf(low))) << "an order, not an equality";
    ASSERT_EQ(host.calls().size(), 3u);
    for (const auto& call : host.calls()) EXPECT_EQ(call.operation, "lessThan");
}

// The reference is resolved once, at construction, and the predicate then keeps the entity alive
// through a count of its own.
TEST_F(EntityCompareTest, PredicateFromAReferenceResolvesItsEntity) {
    FakeEntity& wing = makeEntity(u"wing");
    FakeEntity& tail = makeEntity(u"tail");
    const EntityEquanPred match(wing.reference());
    EXPECT_EQ(rootManager().entityRequests(), std::vector<FakeReferenceKey>{wing.key()});
    // Checked before the vector of handles is built, as those handles may add counts of their own.
    EXPECT_EQ(wing.refCount(), 1) << "the predicate holds the resolved entity";

    const std::vector<Entity> entities = {entityOf(tail), Entity(), entityOf(wing)};
    EXPECT_EQ(std::find_if(entities.begin(), entities.end(), match) - entities.begin(), 2);
    const std::vector<EntityReference> references = {tail.reference(), wing.reference()};
    EXPECT_EQ(std::find_if(references.begin(), references.end(), match) - references.begin(), 1);

    // The two forms use different state: the entity form compares the held entity, which is null
    // here, while the reference form compares the stored reference.
    const EntityEquanPred dangling(danglingReference());
    EXPECT_TRUE(dangling(Entity())) << "no entity behind it: it matches the null handle";
    EXPECT_FALSE(dangling(wing.reference()));
}

TEST_F(EntityCompareTest, PredicateFromAnEntityReadsItsReferenceOnce) {
    FakeEntity& wing = makeEntity(u"wing");
    const EntityEquanPred match(entityOf(wing));
    EXPECT_EQ(wing.referenceRequests(), 1);
    EXPECT_TRUE(match(wing.reference()));
    EXPECT_EQ(wing.referenceRequests(), 1) << "the reference form uses the stored reference";
    EXPECT_TRUE(match(entityOf(wing)));

    // The braces matter: with parentheses around Entity() this line would declare a function
    // instead of an object.
    const EntityEquanPred none{Entity()};
    EXPECT_TRUE(none(EntityReference{})) << "a null entity holds the empty reference";
    EXPECT_FALSE(none(entityOf(wing)));
}

// The manager is installed before the predicates, since building them fills the shared handle.
// Three recorded calls for three matches also show that construction compares nothing.
TEST_F(EntityCompareTest, PredicateHandsTheHostItsOwnReferenceFirst) {
    RecordingRootManager& host = installRecordingRootManager();
    FakeEntity& wing = makeEntity(u"wing");
    FakeEntity& tail = makeEntity(u"tail");
    const EntityEquanPred byReference(wing.reference());
    const EntityEquanPred byEntity(entityOf(wing));

    EXPECT_FALSE(byReference(tail.reference()));
    EXPECT_FALSE(byEntity(tail.reference()));
    EXPECT_FALSE(byEntity(entityOf(tail)));
    const std::vector<FakeReferenceKey> heldFirst = {wing.key(), tail.key()};
    ASSERT_EQ(host.calls().size(), 3u);
    for (const auto& call : host.calls()) {
        EXPECT_EQ(call.operation, "equals");
        EXPECT_EQ(call.references, heldFirst) << "the held reference, then the candidate";
    }
}

// A predicate holds an entity and a reference, and assignment has to replace both; that is why
// each is probed with its own call form, for the new target and for the old one.
TEST_F(EntityCompareTest, AnAssignedPredicateMatchesTheOthersEntityAndNoLongerItsOwn) {
    FakeEntity& wing = makeEntity(u"wing");
    FakeEntity& tail = makeEntity(u"tail");
    // Read after both entities exist, so any counts they hold on the container are part of the
    // base and the later differences belong to the predicates.
    const int containerBase = container().refCount();
    {
        const EntityEquanPred source(entityOf(wing));
        EntityEquanPred assigned(entityOf(tail));
        assigned = source;
        EXPECT_TRUE(assigned(entityOf(wing)));
        EXPECT_TRUE(assigned(wing.reference()));
        EXPECT_FALSE(assigned(entityOf(tail)));
        EXPECT_FALSE(assigned(tail.reference()));
        EXPECT_TRUE(source(entityOf(wing))) << "the source keeps its entity";
        EXPECT_TRUE(source(wing.reference()));
        EXPECT_EQ(wing.refCount(), 2);
        EXPECT_EQ(tail.refCount(), 0) << "the entity it held is given back";
        // The source and the assigned predicate each store a reference, and each stored reference
        // holds one count on the container.
        EXPECT_EQ(container().refCount(), containerBase + 2);
    }
    EXPECT_EQ(wing.refCount(), 0);
    EXPECT_EQ(container().refCount(), containerBase);
}

// Traces the counts step by step. The inner block ends the life of all predicates, so the checks
// after it show that every count was returned.
TEST_F(EntityCompareTest, PredicateCopiesReferenceMovesTakeAndMoveAssignmentExchanges) {
    FakeEntity& wing = makeEntity(u"wing");
    FakeEntity& tail = makeEntity(u"tail");
    const int containerBase = container().refCount();
    {
        EntityEquanPred first(entityOf(wing));
        EXPECT_EQ(wing.refCount(), 1);
        EXPECT_EQ(container().refCount(), containerBase + 1);
        EntityEquanPred copy(first);
        EXPECT_EQ(wing.refCount(), 2);
        EXPECT_EQ(container().refCount(), containerBase + 2);
        // The move constructor transfers the counts: first and moved now hold the entity, so it
        // stays at 2 and the container at base plus 2.
        EntityEquanPred moved(std::move(copy));
        EXPECT_EQ(wing.refCount(), 2);
        EXPECT_EQ(container().refCount(), containerBase + 2) << "the source is left empty";

        EntityEquanPred other(entityOf(tail));
        // Move assignment treats the two members differently. The entities change places, so moved
        // now holds tail, but the reference is copied, so both predicates match the reference of
        // wing. Afterwards the entity form and the reference form of moved answer for different
        // entities.
        other = std::move(moved);
        EXPECT_TRUE(other(entityOf(wing)));
        EXPECT_TRUE(other(wing.reference()));
        EXPECT_TRUE(moved(entityOf(tail))) << "the entities were exchanged";  // NOLINT
        EXPECT_TRUE(moved(wing.reference())) << "the reference was copied";   // NOLINT
        // The two holders are first and other; the single count on tail belongs to moved, which
        // received it in the exchange.
        EXPECT_EQ(wing.refCount(), 2);
        EXPECT_EQ(tail.refCount(), 1);
    }
    EXPECT_EQ(wing.refCount(), 0);
    EXPECT_EQ(tail.refCount(), 0);
    EXPECT_EQ(container().refCount(), containerBase);
}

}  // namespace
