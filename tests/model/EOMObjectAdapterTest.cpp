#include "Utilities/model/EOMObjectAdapter.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/PersistenceFW/CAEData/IContainerInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/model/EOMObjectsFixture.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::EOMObjectsFixture;
using dromla::testing::FakeEOMObject;
using dromla::testing::FakePersistentContainer;
using dromla::testing::FakePersistentObject;
using dromla::testing::HostFailure;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::EOMObjectAdapter;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IContainerInterface;
using ZEL::PersistenceFW::CAEData::IPersistentObjectInterface;
using PersistentObject = EOMObjectAdapter::PersistentObject;

class EOMObjectAdapterTest : public EOMObjectsFixture {
protected:
    // The cast selects the address of the interface base, which is what a handle's ptr carries.
    // The core logs wrapped pointers as const void*, where the compiler no longer adjusts for base
    // offsets, so comparing against the plain address of the fake could fail for the right object.
    template <class Fake>
    static IPersistentObjectInterface* asPersistent(Fake& object) {
        return static_cast<IPersistentObjectInterface*>(&object);
    }
};

TEST_F(EOMObjectAdapterTest, WithoutObjectEverythingIsEmptyAndNoHostIsAsked) {
    // The bystander is not given to an adapter. It is there so that a stray host call would have
    // an object to land on and show up in its call total.
    FakeEOMObject& bystander = plainObject({1, 0}, "bystander");
    installFactory();
    // Covers both ways to be empty, default construction and a null handle. The loop variable is
    // taken by value, so copying an empty adapter is exercised as well.
    for (EOMObjectAdapter adapter : {EOMObjectAdapter(), EOMObjectAdapter(EOMObject())}) {
        EXPECT_TRUE(adapter.eomObjectName().isEmpty());
        EXPECT_TRUE(adapter.eomObjectTypeName().isEmpty());
        adapter.setEomObjectName(u"ignored");
        EXPECT_TRUE(adapter.eomObject().isNull());
        // A null handle still carries its interface type. Callers may read type->key without
        // testing for null first, and the adapter has to keep that true.
        EXPECT_EQ(adapter.eomObject().type->key, "ZEL.EOM.IEOMObject");
        const PersistentObject persistent = adapter.persistentObject();
        EXPECT_TRUE(persistent.isNull());
        EXPECT_EQ(persistent.type->key, "ZEL.PersistenceFW.CAEData.IPersistentObject");
        EXPECT_TRUE(adapter.getDpoContainer().isNull());
    }
    EXPECT_TRUE(store.log().empty());
    EXPECT_EQ(bystander.totalCalls(), 0);
}

TEST_F(EOMObjectAdapterTest, ConstructionReferencesTheObjectAndAsksIsDetachedOnce) {
    FakeEOMObject& object = plainObject({1, 0}, "object");
    {
        // The inner block bounds the adapter's life: the count is 1 inside and must be 0 after the
        // closing brace, so the destructor gives the reference back.
        EOMObjectAdapter adapter(handleOf(object));
        EXPECT_EQ(object.refCount(), 1);
        EXPECT_EQ(object.calls("isDetached"), 1);
        EXPECT_EQ(adapter.eomObject().ptr, handleOf(object).ptr);
        EXPECT_EQ(object.refCount(), 1) << "handed-out handles were released";
    }
    EXPECT_EQ(object.refCount(), 0);
}

// When a constructor throws, the destructor of that object does not run. A count of 0 therefore
// shows that any reference taken before isDetached was asked is given back during unwinding.
TEST_F(EOMObjectAdapterTest, IsDetachedFailureLeavesTheConstructorAndReleasesTheObject) {
    FakeEOMObject& object = plainObject({1, 0}, "object");
    object.throwOn("isDetached");
    EXPECT_THROW(EOMObjectAdapter{handleOf(object)}, ZEL::ZELSystemException_24);
    EXPECT_EQ(object.refCount(), 0);
}

TEST_F(EOMObjectAdapterTest, SetEomObjectAsksAgainAndNullReleases) {
    FakeEOMObject& first = plainObject({1, 0}, "first");
    FakeEOMObject& second = plainObject({2, 0}, "second");
    EOMObjectAdapter adapter(handleOf(first));

    // Setting the object already held must end with the same single reference, yet it still asks
    // isDetached, so the call count goes from 1 to 2. A shortcut for equal pointers may skip the
    // reference work but not the question.
    adapter.setEomObject(handleOf(first));
    EXPECT_EQ(first.refCount(), 1) << "the same object: references unchanged";
    EXPECT_EQ(first.calls("isDetached"), 2) << "asked again for the same object";

    adapter.setEomObject(handleOf(second));
    EXPECT_EQ(first.refCount(), 0);
    EXPECT_EQ(second.refCount(), 1);
    EXPECT_EQ(second.calls("isDetached"), 1);

    // A null handle drops the last reference and has nobody to ask, so the count of isDetached
    // calls on the former object stays at 1.
    adapter.setEomObject(EOMObject());
    EXPECT_EQ(second.refCount(), 0);
    EXPECT_TRUE(adapter.eomObject().isNull());
    EXPECT_EQ(second.calls("isDetached"), 1);
}

TEST_F(EOMObjectAdapterTest, CopiesShareTheObjectWithoutAskingTheHost) {
    FakeEOMObject& first = plainObject({1, 0}, "first");
    FakeEOMObject& second = plainObject({2, 0}, "second");
    first.setDetached(true);
    EOMObjectAdapter adapter(handleOf(first));
    EOMObjectAdapter copy(adapter);
    EXPECT_EQ(first.refCount(), 2);

    EOMObjectAdapter other(handleOf(second));
    // Assignment lets go of the old object and joins the new one: second falls from 1 to 0, while
    // first rises from 2 (adapter and copy) to 3.
    other = adapter;
    EXPECT_EQ(second.refCount(), 0);
    EXPECT_EQ(first.refCount(), 3);
    other = copy;
    EXPECT_EQ(first.refCount(), 3) << "both hold the same object: nothing changes";
    // The alias puts the same adapter on both sides of the assignment; the count must stay at 3,
    // with no reference gained or lost.
    EOMObjectAdapter& self = other;
    other = self;
    EXPECT_EQ(first.refCount(), 3);
    // One construction, one copy and three assignments lead to a single isDetached call, so
    // copying must not repeat the question to the host.
    EXPECT_EQ(first.calls("isDetached"), 1) << "only the first construction asked";
    EXPECT_EQ(second.calls("isDetached"), 1);
}

TEST_F(EOMObjectAdapterTest, NamesAndTypeNameComeFromTheHost) {
    FakeEOMObject& object = plainObject({1, 0}, "object");
    object.setDisplayName(u"Bracket");
    object.setTypeName(u"Part::ConcentratedPartRep");
    EOMObjectAdapter adapter(handleOf(object));
    EXPECT_EQ(adapter.eomObjectName(), icu::UnicodeString(u"Bracket"));
    EXPECT_EQ(adapter.eomObjectTypeName(), icu::UnicodeString(u"Part::ConcentratedPartRep"));
    adapter.setEomObjectName(u"Hinge");
    EXPECT_EQ(object.displayName(), icu::UnicodeString(u"Hinge"));
    // From here the host turns names down. The second setName call still reaches it, which makes
    // two calls, but the name stays "Hinge" and the caller of the setter gets no sign of the
    // refusal.
    object.setNameAccepted(false);
    adapter.setEomObjectName(u"Refused");
    EXPECT_EQ(adapter.eomObjectName(), icu::UnicodeString(u"Hinge")) << "the refusal is dropped";
    EXPECT_EQ(object.calls("setName"), 2);
}

// A derived adapter overrides the virtual operations; the base's callers reach the override.
class TracingAdapter : public EOMObjectAdapter {
public:
    using EOMObjectAdapter::EOMObjectAdapter;
    // The qualified call runs the base version; without the qualifier the override would call
    // itself without end.
    icu::UnicodeString eomObjectName() override {
        return "traced " + EOMObjectAdapter::eomObjectName();
    }
};

TEST_F(EOMObjectAdapterTest, VirtualOperationsCanBeOverridden) {
    FakeEOMObject& object = plainObject({1, 0}, "object");
    object.setDisplayName(u"Rib");
    TracingAdapter derived(handleOf(object));
    // Calling through the base type means the "traced " prefix can come only from virtual
    // dispatch.
    EOMObjectAdapter& base = derived;
    EXPECT_EQ(base.eomObjectName(), icu::UnicodeString(u"traced Rib"));
}

// Which of the persistent object and the dpo the adapter hands out.
struct ChoiceRow {
    const char* name;
    // Each flag is the host's yes or no, while the field after it says whether a pointer is really
    // there. The two are separate so that rows can make them contradict each other.
    bool hasPersistentObject;
    bool persistentObjectSet;
    bool hasDpo;
    bool dpoSet;
    const char* expected;  // "persistent", "dpo" or "none"
    // Both counts follow from the order of the questions: a true persistent-object flag ends the
    // search, giving 0 and 0, and getDpo is called only after hasDpo said yes.
    int hasDpoCalls;
    int getDpoCalls;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceRow; otherwise a failing row would be printed as raw bytes.
void PrintTo(const ChoiceRow& row, std::ostream* out) { *out << row.name; }

class PersistentObjectChoiceTest : public EOMObjectAdapterTest,
                                   public ::testing::WithParamInterface<ChoiceRow> {};

TEST_P(PersistentObjectChoiceTest, PrefersThePersistentObjectThenTheDpo) {
    const ChoiceRow& row = GetParam();
    FakeEOMObject& object = plainObject({1, 0}, "object");
    auto& persistent = make<FakePersistentObject>(GUIDDATA{1, 1}, "persistent");
    auto& dpo = make<FakePersistentObject>(GUIDDATA{1, 2}, "dpo");
    // The flag is set after the pointer, here and for the dpo, so that the row's flag has the last
    // word whatever the pointer setter does.
    object.setPersistentObject(row.persistentObjectSet ? &persistent : nullptr);
    object.setHasPersistentObject(row.hasPersistentObject);
    object.setDpo(row.dpoSet ? &dpo : nullptr);
    object.setHasDpo(row.hasDpo);

    EOMObjectAdapter adapter(handleOf(object));
    const PersistentObject chosen = adapter.persistentObject();
    const std::string expected = row.expected;
    IPersistentObjectInterface* want = expected == "persistent" ? asPersistent(persistent)
                                       : expected == "dpo"      ? asPersistent(dpo)
                                                                : nullptr;
    EXPECT_EQ(chosen.ptr, want);
    EXPECT_EQ(object.calls("hasDpo"), row.hasDpoCalls);
    EXPECT_EQ(object.calls("getDpo"), row.getDpoCalls);
}

// The flags decide, not the pointers. In "PersistentObjectEvenWhenNull" the flag is true and the
// pointer null, so the answer is null although a dpo is available, with 0 and 0 dpo calls. In
// "Neither" both pointers are set but both flags are false, so hasDpo is asked once and getDpo not
// at all.
INSTANTIATE_TEST_SUITE_P(
    Answers, PersistentObjectChoiceTest,
    ::testing::Values(ChoiceRow{"PersistentObject", true, true, true, true, "persistent", 0, 0},
                      ChoiceRow{"PersistentObjectEvenWhenNull", true, false, true, true, "none", 0,
                                0},
                      ChoiceRow{"DpoWhenNoPersistentObject", false, false, true, true, "dpo", 1, 1},
                      ChoiceRow{"DpoAsTheHostHandsItOut", false, false, true, false, "none", 1, 1},
                      ChoiceRow{"Neither", false, true, false, true, "none", 1, 0}),
    dromla::testing::RowName());

// An object whose dpo is owned by a container.
class DpoContainerTest : public EOMObjectAdapterTest {
protected:
    // The base SetUp has to come first because it prepares the host. The rest links object to dpo
    // and dpo to owner, the path getDpoContainer follows.
    void SetUp() override {
        EOMObjectAdapterTest::SetUp();
        object = &plainObject({1, 0}, "object");
        dpo = &make<FakePersistentObject>(GUIDDATA{1, 2}, "dpo");
        owner = &make<FakePersistentContainer>(GUIDDATA{9, 0}, "owner");
        object->setDpo(dpo);
        dpo->setOwner(asPersistent(*owner));
    }

    FakeEOMObject* object = nullptr;
    FakePersistentObject* dpo = nullptr;
    FakePersistentContainer* owner = nullptr;
};

TEST_F(DpoContainerTest, IsTheOwnerWhenItIsAContainer) {
    // In its own initializer the name dpo already means the new local reference, so this-> is
    // needed to reach the member; the same holds for owner below.
    FakePersistentObject& dpo = *this->dpo;
    FakePersistentContainer& owner = *this->owner;
    EOMObjectAdapter adapter(handleOf(*object));

    EXPECT_EQ(adapter.getDpoContainer().ptr, asPersistent(owner));
    EXPECT_EQ(dpo.ownerRequests(), 1);

    // An owner that does not offer the container interface is an ordinary case and gives null,
    // unlike the refusal of the persistent-object interface, which raises.
    owner.refuseInterface<IContainerInterface>(1);
    EXPECT_TRUE(adapter.getDpoContainer().isNull()) << "an owner that is no container";
    dpo.setOwner(nullptr);
    EXPECT_TRUE(adapter.getDpoContainer().isNull()) << "no owner";
    EXPECT_EQ(owner.refCount(), 0);
    EXPECT_EQ(dpo.refCount(), 0);
}

TEST_F(DpoContainerTest, WithoutPersistentObjectNoOwnerIsAsked) {
    // The dpo and its owner are still linked, but the false flag ends the search before the dpo is
    // reached, hence zero owner requests.
    object->setHasDpo(false);
    EOMObjectAdapter adapter(handleOf(*object));
    EXPECT_TRUE(adapter.getDpoContainer().isNull());
    EXPECT_EQ(dpo->ownerRequests(), 0);
}

TEST_F(DpoContainerTest, ContainerRefusingThePersistentObjectInterfaceThrows) {
    // The owner still passes as a container, but the result must also be available as a persistent
    // object. That second cast raises instead of giving null, and unwinding has to release both
    // handles.
    owner->refuseInterface<IPersistentObjectInterface>(1);
    EOMObjectAdapter adapter(handleOf(*object));
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        adapter.getDpoContainer(), 2010000001,
        "Cast from interface ZEL.ZELIService to ZEL.PersistenceFW.CAEData.IPersistentObject "
        "failed. Object does not implement the desired interface.");
    EXPECT_EQ(owner->refCount(), 0) << "owner and container handles were released";
}

TEST_F(EOMObjectAdapterTest, OpenAsksTheFactoryAndSwallowsItsExceptions) {
    FakeEOMObject& object = plainObject({7, 8}, "object");
    EXPECT_TRUE(EOMObjectAdapter::open({7, 8}).isNull()) << "no factory";
    EXPECT_TRUE(core->opened().empty());

    installFactory();
    EXPECT_EQ(EOMObjectAdapter::open({7, 8}).ptr, handleOf(object).ptr);
    EXPECT_TRUE(EOMObjectAdapter::open({7, 9}).isNull()) << "the factory has none";
    core->throwOnOpen(HostFailure::Framework);
    const EOMObject rejected = EOMObjectAdapter::open({7, 8});
    EXPECT_TRUE(rejected.isNull());
    EXPECT_EQ(rejected.type->key, "ZEL.EOM.IEOMObject");
    // The first open ran without a factory and left no entry. The later three did, including the
    // miss {7, 9} and the call that threw, so an id is logged even when its open fails.
    EXPECT_EQ(core->opened(), (std::vector<GUIDDATA>{{7, 8}, {7, 9}, {7, 8}}));
    EXPECT_EQ(core->refCount(), 1) << "only the service cache holds the factory";
}

TEST_F(EOMObjectAdapterTest, WrapPassesThePersistentObjectOnAndSwallowsExceptions) {
    FakeEOMObject& object = plainObject({7, 8}, "object");
    auto& dpo = make<FakePersistentObject>(GUIDDATA{7, 8}, "dpo");
    // The dpo is the link by which the core finds the object again when it is handed the
    // persistent object.
    object.setDpo(&dpo);
    const PersistentObject persistent = dpo.handle<IPersistentObjectInterface>();
    EXPECT_TRUE(EOMObjectAdapter::wrap(persistent).isNull()) << "no factory";

    installFactory();
    EXPECT_EQ(EOMObjectAdapter::wrap(persistent).ptr, handleOf(object).ptr);
    EXPECT_TRUE(EOMObjectAdapter::wrap(PersistentObject()).isNull());
    core->throwOnWrap(HostFailure::Framework);
    EXPECT_TRUE(EOMObjectAdapter::wrap(persistent).isNull());
    EXPECT_EQ(core->wrapped(),
              (std::vector<const void*>{asPersistent(dpo), nullptr, asPersistent(dpo)}))
        << "a null handle reaches the factory";
}

// The factory raises each kind of exception, before or after it filled the answer in.
class FactoryFailureTest : public EOMObjectAdapterTest,
                           public ::testing::WithParamInterface<std::tuple<HostFailure, bool>> {
protected:
    HostFailure failure() const { return std::get<0>(GetParam()); }
    // When true, the factory has already written an object into the answer before it throws, so a
    // reference is outstanding that open or wrap must give back.
    bool fillsFirst() const { return std::get<1>(GetParam()); }
};

TEST_P(FactoryFailureTest, OpenAnswersNullAndReleasesWhatTheFactoryFilledIn) {
    FakeEOMObject& object = plainObject({7, 8}, "object");
    installFactory();
    core->throwOnOpen(failure(), fillsFirst());
    EOMObject opened;
    EXPECT_NO_THROW(opened = EOMObjectAdapter::open({7, 8}));
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(opened.type->key, "ZEL.EOM.IEOMObject");
    EXPECT_EQ(core->opened(), (std::vector<GUIDDATA>{{7, 8}}));
    // Both counts are needed: one addRef with a final count of 0 proves that a reference was taken
    // and returned, whereas a count of 0 alone would also fit a factory that filled in nothing. A
    // handle made by the test itself would disturb the addRef count.
    EXPECT_EQ(object.addRefCalls(), fillsFirst() ? 1 : 0) << "what the factory filled in";
    EXPECT_EQ(object.refCount(), 0) << "was released";
    EXPECT_EQ(core->refCount(), 1) << "only the service cache holds the factory";
}

TEST_P(FactoryFailureTest, WrapAnswersNullAndReleasesWhatTheFactoryFilledIn) {
    FakeEOMObject& object = plainObject({7, 8}, "object");
    auto& dpo = make<FakePersistentObject>(GUIDDATA{7, 8}, "dpo");
    object.setDpo(&dpo);
    installFactory();
    core->throwOnWrap(failure(), fillsFirst());
    EOMObject wrapped;
    EXPECT_NO_THROW(wrapped = EOMObjectAdapter::wrap(dpo.handle<IPersistentObjectInterface>()));
    EXPECT_TRUE(wrapped.isNull());
    EXPECT_EQ(wrapped.type->key, "ZEL.EOM.IEOMObject");
    EXPECT_EQ(core->wrapped(), std::vector<const void*>{asPersistent(dpo)});
    EXPECT_EQ(object.addRefCalls(), fillsFirst() ? 1 : 0) << "what the factory filled in";
    EXPECT_EQ(object.refCount(), 0) << "was released";
    EXPECT_EQ(dpo.refCount(), 0);
    EXPECT_EQ(core->refCount(), 1) << "only the service cache holds the factory";
}

// Combine pairs each kind of failure with both values of fillsFirst, so every kind runs twice in
// each of the two tests.
INSTANTIATE_TEST_SUITE_P(Kinds, FactoryFailureTest,
                         ::testing::Combine(::testing::ValuesIn(dromla::testing::kThrowingFailures),
                                            ::testing::Bool()),
                         dromla::testing::FailureAndFillName());

}  // namespace
