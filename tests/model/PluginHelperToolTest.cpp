/*
 * Runs the static helpers of PluginHelperTool against a fake host and checks both their answers
 * and what they asked the host for. Services reach the helpers in two ways, through a Corvelle
 * slot filled by install or under a service name given to installService, and leaving one out is
 * how the tests model a host without it. Afterwards the fakes' call logs and reference counts show
 * where a helper stopped and whether it gave its references back. Together the cases separate the
 * failures that a helper turns into a null or empty result from those it lets through as a system
 * exception.
 */
#include "Utilities/model/PluginHelperTool.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/LocalStr.h"
#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeEOMAssemblyRep.h"
#include "fakehost/FakeEOMCore.h"
#include "fakehost/FakeEOMEntity.h"
#include "fakehost/FakeEOMObject.h"
#include "fakehost/FakeEOMPart.h"
#include "fakehost/FakeEntity.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakePFW.h"
#include "fakehost/FakePersistentObject.h"
#include "fakehost/FakePlugin.h"
#include "fakehost/FakeTextTranslationTable.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/InChildProcess.h"
#include "tests/support/ModelHostFixture.h"
#include "tests/support/RowName.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeDependencyStore;
using dromla::testing::FakeEOMAssemblyEntity;
using dromla::testing::FakeEOMCore;
using dromla::testing::FakeEOMEntity;
using dromla::testing::FakeEOMObject;
using dromla::testing::FakeEOMPartEntity;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakePersistentObject;
using dromla::testing::FakeReferenceKey;
using dromla::testing::HostFailure;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::PluginHelperTool;
using ZEL::PersistenceFW::CAEData::GUIDDATA;

// The host's active modes and what the two mode questions answer.
struct ModeCase {
    const char* name;
    std::vector<std::string> modes;
    bool dressUp;
    bool readOnly;
};

void PrintTo(const ModeCase& mode, std::ostream* out) { *out << mode.name; }

class PluginHelperToolModeTest : public ServiceHostFixture,
                                 public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PluginHelperToolModeTest, AModeIsActiveWhenTheHostListsExactlyItsName) {
    auto& access = make<FakeFrameworkAccess>();
    access.setModes(GetParam().modes);
    install(Corvelle::frameworkAccess_, access);
    EXPECT_EQ(PluginHelperTool::isDressUpMode(), GetParam().dressUp);
    EXPECT_EQ(PluginHelperTool::isReadonlyMode(), GetParam().readOnly);
    // One query for each of the two questions, so the second answer does not come from a list kept
    // by the first.
    EXPECT_EQ(access.modeQueries(), 2);
    EXPECT_EQ(access.refCount(), 1) << "only the service cache's own reference is left";
}

// The last two rows rule out looser matching. Lower-case names do not count, and neither do near
// misses: READ_ONLY_MODELS is one letter longer than READ_ONLY_MODEL, READ_ONLY_MODE one letter
// shorter.
INSTANTIATE_TEST_SUITE_P(
    Modes, PluginHelperToolModeTest,
    ::testing::Values(ModeCase{"NoMode", {}, false, false},
                      ModeCase{"DressUp", {"DRESSUP_MODE"}, true, false},
                      ModeCase{"ReadOnlyAmongOthers", {"SKETCH", "READ_ONLY_MODEL"}, false, true},
                      ModeCase{"Both", {"READ_ONLY_MODEL", "DRESSUP_MODE"}, true, true},
                      ModeCase{"LowerCase", {"dressup_mode", "read_only_model"}, false, false},
                      ModeCase{"PrefixesAndLongerNames",
                               {"DRESSUP", "READ_ONLY_MODELS", "READ_ONLY_MODE"},
                               false,
                               false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

class PluginHelperToolTest : public ServiceHostFixture {};

// Without the service the answer is true, not false, so a caller cannot take true as proof that
// the host listed the mode.
TEST_F(PluginHelperToolTest, WithoutFrameworkAccessBothModesCountAsActive) {
    EXPECT_TRUE(PluginHelperTool::isDressUpMode());
    EXPECT_TRUE(PluginHelperTool::isReadonlyMode());
}

TEST_F(PluginHelperToolTest, FlushModelOnlyAsksForTheModelFilePath) {
    auto& access = make<FakeFrameworkAccess>();
    std::vector<std::string> calls;
    access.onCall([&calls](const std::string& call) { calls.push_back(call); });
    access.setModelFile(u"C:/models/bracket.kmd");
    installService("orvo.kelda.appfw.AppExecutive", access);
    // Both values of save lead to the same single path query, and the call after the result code
    // is set to 9 adds a third. The argument and the failed query thus make no difference that the
    // host can see.
    for (const bool save : {true, false}) PluginHelperTool::flushModel(save);
    access.setModelFilePathResultCode(9);
    PluginHelperTool::flushModel(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"getModelFilePath", "getModelFilePath",
                                               "getModelFilePath"}));
    EXPECT_TRUE(access.sentEvents().empty());
    EXPECT_EQ(access.flushTargetRequests(), 0);
}

TEST_F(PluginHelperToolTest, FlushModelOnlyAsksWhateverThePathSays) {
    auto& access = make<FakeFrameworkAccess>();
    std::vector<std::string> calls;
    access.onCall([&calls](const std::string& call) { calls.push_back(call); });
    installService("orvo.kelda.appfw.AppExecutive", access);
    // Covers the exact word, a capital first letter, a trailing space and a capital last letter.
    // Each spelling costs one path query and sends no event, so the text of the path selects no
    // other route.
    for (const char16_t* path : {u"none", u"None", u"none ", u"nonE"}) {
        access.setModelFile(path);
        PluginHelperTool::flushModel(true);
    }
    EXPECT_EQ(calls, std::vector<std::string>(4, "getModelFilePath"));
    EXPECT_TRUE(access.sentEvents().empty());
    EXPECT_EQ(access.flushTargetRequests(), 0);
}

TEST_F(PluginHelperToolTest, FlushModelWithoutFrameworkAccessDoesNothingAndARefusalThrows) {
    PluginHelperTool::flushModel(true);
    // The single request shows that the helper did look for the service before returning quietly.
    EXPECT_EQ(provider().requestCount("orvo.kelda.appfw.AppExecutive"), 1);

    auto& access = make<FakeFrameworkAccess>();
    // A missing service is tolerated, but one that is present and lacks the interface is not. The
    // service is installed only after the first call came back empty, and the next call finds it
    // all the same.
    access.refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1);
    installService("orvo.kelda.appfw.AppExecutive", access);
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::flushModel(false), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.IFrameworkAccess failed. Object does not "
                                "implement the desired interface.");
    // The cast throws before the path can be asked for.
    EXPECT_EQ(access.modelFilePathQueries(), 0);
}

// Sets up a persistent object and the engineering object that wrapping it should give. Both carry
// the id {7, 8}, and setPersistentObject ties them together.
class PluginHelperToolWrapTest : public ServiceHostFixture {
protected:
    void SetUp() override {
        ServiceHostFixture::SetUp();
        // The core is made here but not installed, because one test needs a host that has no core
        // at first.
        core = &make<FakeEOMCore>(store);
        persistent = &make<FakePersistentObject>(ZEL::PersistenceFW::CAEData::GUIDDATA{7, 8});
        object = &make<FakeEOMObject>(store, ZEL::PersistenceFW::CAEData::GUIDDATA{7, 8});
        object->setPersistentObject(persistent);
    }

    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    persistentHandle() {
        return persistent->handle<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>();
    }

    FakeDependencyStore store;
    // Plain pointers, filled in SetUp, that add nothing to the reference counts. The tests can
    // therefore expect a count of exactly 1 while a returned handle lives and 0 once the handles
    // are gone.
    FakeEOMCore* core = nullptr;
    FakePersistentObject* persistent = nullptr;
    FakeEOMObject* object = nullptr;
};

TEST_F(PluginHelperToolWrapTest, TheFactoryWrapsThePersistentObjectIntoItsEngineeringObject) {
    installService("ZEL.EOM.EOMCore", *core);
    {
        const auto wrapped = PluginHelperTool::pfwObject2EOMObject(persistentHandle());
        EXPECT_EQ(wrapped.ptr, static_cast<ZEL::EOM::IEOMObjectInterface*>(object));
        EXPECT_EQ(object->refCount(), 1) << "the caller's handle holds the only reference";
    }
    ASSERT_EQ(core->wrapped().size(), 1u);
    EXPECT_EQ(core->wrapped()[0], static_cast<const void*>(persistent));

    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> none;
    // A null handle going in gives a null handle back, without an exception.
    EXPECT_TRUE(PluginHelperTool::pfwObject2EOMObject(none).isNull());
}

TEST_F(PluginHelperToolWrapTest, AThrowingWrapGivesANullHandleAndReturnsNormally) {
    installService("ZEL.EOM.EOMCore", *core);
    core->throwOnWrap(dromla::testing::HostFailure::Framework);
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> wrapped;
    EXPECT_NO_THROW(wrapped = PluginHelperTool::pfwObject2EOMObject(persistentHandle()));
    EXPECT_TRUE(wrapped.isNull());
    // The attempt is on record, so the null result comes from the exception and not from a factory
    // that was never called.
    EXPECT_EQ(core->wrapped().size(), 1u);
}

// The factory raises each kind of exception, before or after it filled the answer in.
class PluginHelperToolWrapFailureTest
    : public PluginHelperToolWrapTest,
      public ::testing::WithParamInterface<std::tuple<HostFailure, bool>> {};

// When the factory fills in the answer and then throws, the helper already holds a reference that
// its caller will never see. It has to release that reference itself while still returning null.
TEST_P(PluginHelperToolWrapFailureTest, GivesNullAndReleasesWhatTheFactoryFilledIn) {
    installService("ZEL.EOM.EOMCore", *core);
    const bool fillsFirst = std::get<1>(GetParam());
    core->throwOnWrap(std::get<0>(GetParam()), fillsFirst);
    ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> wrapped;
    EXPECT_NO_THROW(wrapped = PluginHelperTool::pfwObject2EOMObject(persistentHandle()));
    EXPECT_TRUE(wrapped.isNull());
    EXPECT_EQ(core->wrapped(), std::vector<const void*>{persistent});
    // With fillsFirst the factory adds one reference, otherwise none. Since refCount must end at 0
    // in both cases, a helper that dropped the pointer without releasing it would fail only the
    // rows that fill first.
    EXPECT_EQ(object->addRefCalls(), fillsFirst ? 1 : 0) << "what the factory filled in";
    EXPECT_EQ(object->refCount(), 0) << "was released";
    // The temporary handle passed in has given its reference back too, even though the call inside
    // threw.
    EXPECT_EQ(persistent->refCount(), 0);
}

// Pairs each throwing failure kind with both fill orders, so a newly listed kind is covered in
// both without further rows.
INSTANTIATE_TEST_SUITE_P(Kinds, PluginHelperToolWrapFailureTest,
                         ::testing::Combine(::testing::ValuesIn(dromla::testing::kThrowingFailures),
                                            ::testing::Bool()),
                         dromla::testing::FailureAndFillName());

// No core gives null, while a core that cannot be cast to the factory interface throws. Unlike an
// exception raised by the wrap itself, the one from this cast reaches the caller.
TEST_F(PluginHelperToolWrapTest, NoCoreGivesNullAndACoreWithoutFactoryThrows) {
    EXPECT_TRUE(PluginHelperTool::pfwObject2EOMObject(persistentHandle()).isNull());

    core->refuseInterface<ZEL::EOM::IEOMObjectFactoryInterface>(1);
    installService("ZEL.EOM.EOMCore", *core);
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::pfwObject2EOMObject(persistentHandle()),
                                2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "ZEL.EOM.IEOMObjectFactory failed. Object does not implement "
                                "the desired interface.");
    // The cast comes before the wrap, so the core has recorded no attempt.
    EXPECT_TRUE(core->wrapped().empty());
}

// Builds small trees of assemblies, representations and owning parts for getAllParts. The type
// name given to each fake matters as much as its class, since the walk uses it to tell part
// representations and assemblies from everything else.
class PluginHelperToolPartsTest : public ServiceHostFixture {
protected:
    // A part and one representation of it of the given type, owned by the part.
    FakeEOMPartEntity& makePart(const std::string& name) {
        // Raised in a statement of its own because ids is read twice in the call below, for the id
        // and for the key. An increment inside that argument list would have no fixed order
        // against the other read.
        ++ids;
        auto& part = make<FakeEOMPartEntity>(store, GUIDDATA{ids, 0}, keyOf(ids), name);
        part.setTypeName(u"Part::Part");
        return part;
    }
    // The owner may be null, which gives a representation that belongs to no part.
    FakeEOMObject& makeRep(const char16_t* typeName, ZEL::ZELIServiceInterface* owner) {
        auto& rep = make<FakeEOMObject>(store, GUIDDATA{++ids, 0}, "rep");
        rep.setTypeName(typeName);
        rep.setOwner(owner);
        return rep;
    }
    FakeEOMAssemblyEntity& makeAssembly(const std::string& name) {
        ++ids;
        auto& assembly = make<FakeEOMAssemblyEntity>(store, GUIDDATA{ids, 0}, keyOf(ids), name);
        assembly.setTypeName(u"Assembly::AssemblyRep");
        return assembly;
    }
    // The entity side's own addChild hides the representation's: this adds a representation
    // child.
    static void addChild(FakeEOMAssemblyEntity& assembly, ZEL::EOM::IEOMObjectInterface* child) {
        using Representation =
            dromla::testing::FakeEOMAssemblyRepBase<dromla::testing::FakeHostObject<
                ZEL::EOM::IEOMObjectInterface, ZEL::EOM::IEOMDependenciesInterface,
                orvo::kelda::appfw::IEntityInterface, ZEL::EOM::IEOMAssemblyRepInterface>>;
        // The interface list above has to match the fake's real base class exactly. If the fake
        // gains or loses an interface, this cast stops compiling until the list is changed as
        // well.
        static_cast<Representation&>(assembly).addChild(child);
    }
    // An engineering object of that type that is an entity too.
    FakeEOMEntity& makeEOMEntity(const std::string& name, const char16_t* type) {
        ++ids;
        auto& object = make<FakeEOMEntity>(store, GUIDDATA{ids, 0}, keyOf(ids), name);
        object.setTypeName(type);
        return object;
    }
    // Keeps only the low 32 bits of the id, which is enough for the small numbers counted up here
    // to give distinct keys.
    static FakeReferenceKey keyOf(std::uint64_t id) {
        return FakeReferenceKey{nullptr, 7, static_cast<std::uint32_t>(id), 0};
    }
    static ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface> asEntity(
        orvo::kelda::appfw::IEntityInterface& entity) {
        ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityInterface> handle;
        handle.castFrom(&entity, true);
        return handle;
    }
    // Keeps order, duplicates and null entries, so results can be compared position by position.
    // The pointers hold no reference and may outlive a temporary result, so use them for comparing
    // addresses, not for calls.
    static std::vector<orvo::kelda::appfw::IEntityInterface*> pointers(
        const orvo::kelda::appfw::IEntities& entities) {
        std::vector<orvo::kelda::appfw::IEntityInterface*> result;
        for (const auto& entity : entities) result.push_back(entity.ptr);
        return result;
    }
    // The upcast yields the address of the entity base, which can differ from the address of the
    // part object, and it is the entity base that the result's handles point to.
    static orvo::kelda::appfw::IEntityInterface* entityOf(FakeEOMPartEntity& part) {
        return static_cast<orvo::kelda::appfw::IEntityInterface*>(&part);
    }

    FakeDependencyStore store;
    // Raised before each use, so the first id handed out is 1 and two fakes of one test do not
    // share an id.
    std::uint64_t ids = 0;
};

// Children are visited in the order they were added, and a sub-assembly is walked to its end
// before its next sibling. Here top gives part 1, then sub gives part 4, then top goes on to part
// 3. The note and the null child add nothing, although the note is owned by part 1.
TEST_F(PluginHelperToolPartsTest, AnAssemblyGivesTheOwnersOfItsPartRepresentationsDepthFirst) {
    FakeEOMPartEntity& part1 = makePart("part 1");
    FakeEOMPartEntity& part3 = makePart("part 3");
    FakeEOMPartEntity& part4 = makePart("part 4");
    FakeEOMAssemblyEntity& top = makeAssembly("top");
    FakeEOMAssemblyEntity& sub = makeAssembly("sub");
    FakeEOMObject& annotation = makeRep(u"Annotation::Note", part1.asService());
    addChild(top, &makeRep(u"CompPart::FEPartRep", part1.asService()));
    addChild(top, &sub);
    addChild(top, &annotation);
    addChild(top, nullptr);
    addChild(top, &makeRep(u"CompPart::ComputationalPartRep", part3.asService()));
    addChild(sub, &makeRep(u"Part::ConcentratedPartRep", part4.asService()));

    {
        const orvo::kelda::appfw::IEntities parts = PluginHelperTool::getAllParts(asEntity(top));
        EXPECT_EQ(pointers(parts), (std::vector<orvo::kelda::appfw::IEntityInterface*>{
                                       entityOf(part1), entityOf(part4), entityOf(part3)}));
        EXPECT_EQ(part1.refCount(), 1) << "the result holds the only reference";
    }
    // The type name is checked first, so the owner of a child that is no part representation is
    // not even asked for.
    EXPECT_EQ(annotation.calls("getOwner"), 0);
    EXPECT_EQ(top.calls("getChildren"), 1);
    EXPECT_EQ(sub.calls("getChildren"), 1);
}

// Three part representations give three entries: the part, null, and the part again. Callers have
// to expect both repeats and null entries, and must test an entry before using it.
TEST_F(PluginHelperToolPartsTest, DuplicatesAreKeptAndARepresentationWithoutOwnerGivesNull) {
    FakeEOMPartEntity& part = makePart("part");
    FakeEOMAssemblyEntity& top = makeAssembly("top");
    addChild(top, &makeRep(u"CompPart::FEPartRep", part.asService()));
    addChild(top, &makeRep(u"Part::ConcentratedPartRep", nullptr));
    addChild(top, &makeRep(u"CompPart::FEPartRep", part.asService()));
    EXPECT_EQ(pointers(PluginHelperTool::getAllParts(asEntity(top))),
              (std::vector<orvo::kelda::appfw::IEntityInterface*>{entityOf(part), nullptr,
                                                                  entityOf(part)}));
}

// The entity passed in may be a part representation itself. The result then has one entry, its
// owner, for the same three type names that count below an assembly.
TEST_F(PluginHelperToolPartsTest, APartRepresentationGivesItsOwnPart) {
    FakeEOMPartEntity& part = makePart("part");
    for (const char16_t* type : {u"CompPart::FEPartRep", u"Part::ConcentratedPartRep",
                                 u"CompPart::ComputationalPartRep"}) {
        FakeEOMEntity& rep = makeEOMEntity("rep entity", type);
        rep.setOwner(part.asService());
        EXPECT_EQ(pointers(PluginHelperTool::getAllParts(asEntity(rep))),
                  (std::vector<orvo::kelda::appfw::IEntityInterface*>{entityOf(part)}));
    }
}

TEST_F(PluginHelperToolPartsTest, AnythingElseGivesNothing) {
    FakeEOMPartEntity& part = makePart("part");
    FakeEOMAssemblyEntity& onlyOthers = makeAssembly("others");
    addChild(onlyOthers, &makeRep(u"Annotation::Note", part.asService()));
    // Differs from the accepted name only in its lower-case first letter, so type names are
    // matched with regard to case.
    addChild(onlyOthers, &makeRep(u"compPart::FEPartRep", part.asService()));
    FakeEOMEntity& other = makeEOMEntity("body", u"Body::Solid");
    auto& plain = make<dromla::testing::FakeEntity>(dromla::testing::FakeReferenceKey{});

    // Covers five ways to get nothing: an assembly with only other children, an engineering object
    // of another type, a plain entity, a null handle, and a part given directly instead of through
    // its representation.
    EXPECT_TRUE(PluginHelperTool::getAllParts(asEntity(onlyOthers)).empty());
    EXPECT_TRUE(PluginHelperTool::getAllParts(asEntity(other)).empty());
    EXPECT_TRUE(PluginHelperTool::getAllParts(asEntity(plain)).empty());
    EXPECT_TRUE(PluginHelperTool::getAllParts({}).empty());
    EXPECT_TRUE(PluginHelperTool::getAllParts(asEntity(part)).empty()) << "a part is no rep";
}

// An assembly whose one child is a part representation, refusing the interface that one of
// getAllParts' non-throwing casts asks for.
struct RefusedCast {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and act only
    // on the assembly handed to them.
    void (*refuse)(FakeEOMAssemblyEntity&);
    int typeNameQueries;  // the entity's type is read only once it is an engineering object
};

void PrintTo(const RefusedCast& row, std::ostream* out) { *out << row.name; }

// The expected counts show where the walk stops. Without the engineering interface the type name
// is not read at all (0); without the assembly interface it has been read once (1), but the
// children are not fetched.
const RefusedCast kRefusedCasts[] = {
    {"NoEngineeringObject",
     [](FakeEOMAssemblyEntity& e) { e.refuseInterface<ZEL::EOM::IEOMObjectInterface>(1); }, 0},
    {"NoAssemblyRepresentation",
     [](FakeEOMAssemblyEntity& e) { e.refuseInterface<ZEL::EOM::IEOMAssemblyRepInterface>(1); }, 1},
};

class PluginHelperToolRefusedCastTest : public PluginHelperToolPartsTest,
                                        public ::testing::WithParamInterface<RefusedCast> {};

TEST_P(PluginHelperToolRefusedCastTest, GivesAnEmptyResultInsteadOfThrowing) {
    FakeEOMPartEntity& part = makePart("part");
    FakeEOMAssemblyEntity& top = makeAssembly("top");
    FakeEOMObject& rep = makeRep(u"CompPart::FEPartRep", part.asService());
    addChild(top, &rep);
    GetParam().refuse(top);
    // Starts out empty and would stay so if the call threw, so the emptiness check proves
    // something only together with EXPECT_NO_THROW.
    orvo::kelda::appfw::IEntities parts;
    EXPECT_NO_THROW(parts = PluginHelperTool::getAllParts(asEntity(top)));
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(top.calls("getTypeName"), GetParam().typeNameQueries);
    EXPECT_EQ(top.calls("getChildren"), 0);
    // This child would have contributed a part, so its untouched log confirms that the walk ended
    // at the refused cast.
    EXPECT_EQ(rep.totalCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casts, PluginHelperToolRefusedCastTest, ::testing::ValuesIn(kRefusedCasts),
                         dromla::testing::RowName());

// The type name says assembly, but the object has no entity interface, and the walk needs one to
// go down into it. Part 2 below it is therefore left out, while the walk carries on with the next
// sibling and still finds part 3.
TEST_F(PluginHelperToolPartsTest, ASubAssemblyThatIsNoEntityAddsNothing) {
    FakeEOMPartEntity& part1 = makePart("part 1");
    FakeEOMPartEntity& part2 = makePart("part 2");
    FakeEOMPartEntity& part3 = makePart("part 3");
    FakeEOMAssemblyEntity& top = makeAssembly("top");
    auto& sub = make<dromla::testing::FakeEOMAssemblyRep>(store, GUIDDATA{++ids, 0}, "sub");
    sub.setTypeName(u"Assembly::AssemblyRep");
    // Called directly, as this fake has no entity side whose addChild would hide the
    // representation's.
    sub.addChild(&makeRep(u"CompPart::FEPartRep", part2.asService()));
    addChild(top, &makeRep(u"CompPart::FEPartRep", part1.asService()));
    addChild(top, &sub);
    addChild(top, &makeRep(u"CompPart::FEPartRep", part3.asService()));
    orvo::kelda::appfw::IEntities parts;
    EXPECT_NO_THROW(parts = PluginHelperTool::getAllParts(asEntity(top)));
    EXPECT_EQ(pointers(parts), (std::vector<orvo::kelda::appfw::IEntityInterface*>{
                                   entityOf(part1), entityOf(part3)}));
    EXPECT_EQ(sub.calls("getTypeName"), 1);
    EXPECT_EQ(sub.calls("getChildren"), 0) << "its entity cast gave nothing to walk";
}

// The casts at the start of a walk fail quietly, but the two that lead from an owner to its entry
// do not: an owner must be a part and that part must be an entity, or getAllParts throws. Only a
// null owner is accepted, as a null entry.
TEST_F(PluginHelperToolPartsTest, AnOwnerThatIsNoPartOrNoEntityThrows) {
    FakeEOMAssemblyEntity& top = makeAssembly("top");
    FakeEOMPartEntity& part = makePart("part");
    auto& notAPart = make<FakeEOMObject>(store, GUIDDATA{++ids, 0}, "not a part");
    auto& partWithoutEntity = make<dromla::testing::FakeEOMPart>("part without entity");
    addChild(top, &makeRep(u"CompPart::FEPartRep", part.asService()));
    // The child before this one has a valid owner, yet the caller gets no partial list: one wrong
    // owner costs the whole result.
    addChild(top, &makeRep(u"CompPart::FEPartRep", notAPart.asService()));
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::getAllParts(asEntity(top)), 2010000001,
                                "Cast from interface ZEL.ZELIService to ZEL.EOM.IEOMPart failed. "
                                "Object does not implement the desired interface.");

    // A separate assembly is needed because top would throw at its own bad child before reaching
    // one added later.
    FakeEOMAssemblyEntity& second = makeAssembly("second");
    addChild(second, &makeRep(u"CompPart::FEPartRep", partWithoutEntity.asService()));
    EXPECT_ZEL_SYSTEM_EXCEPTION(PluginHelperTool::getAllParts(asEntity(second)), 2010000001,
                                "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.IEntity "
                                "failed. Object does not implement the desired interface.");
}

// The type registry's numbers are cached for the process, so each test runs in a child.
class PluginHelperToolNamesTest
    : public dromla::testing::InChildProcess<dromla::testing::ModelHostFixture> {
protected:
    void SetUp() override {
        ModelHostFixture::SetUp();
        // Made but not installed, so that a test can first call the helper on a host without it.
        pfw = &make<dromla::testing::FakePFW>();
        // The expectations below repeat 501 and 502 as literals, so the numbers have to be changed
        // in both places.
        typeRegistry().registerType(501, u"StudyManager.VelmoraStudy");
        typeRegistry().registerType(502, u"StudyManager.VelmoraScenario");
    }

    dromla::testing::FakePFW* pfw = nullptr;
};

TEST_F(PluginHelperToolNamesTest, FourNamesInTableOrderThreeUnderTheScenariosNumber) {
    inChild([this] {
        auto& framework = make<FakeFrameworkAccess>();
        auto& plugin = make<dromla::testing::FakePlugin>(41);
        auto& table = make<dromla::testing::FakeTextTranslationTable>();
        // The texts are reached from the access service through its plugin to that plugin's table.
        // All three are linked before LocalStr is handed the provider.
        framework.setPlugin(&plugin);
        plugin.setTable(&table);
        installService("orvo.kelda.appfw.AppExecutive", framework);
        table.setText("VelmoraStudy_DefaultName", u"Study");
        table.setText("VelmoraScenario_DefaultName", u"Scenario");
        table.setText("Scenario_Step_DefaultName", u"Step");
        table.setText("Scenario_Event_DefaultName", u"Event");
        auto provided = provider().handle<ZEL::Framework::ZELIServiceProviderInterface>();
        orvo::kelda::plugin::dromla::LocalStr::initialize(provided);
        install(Corvelle::PFW_, *pfw);

        PluginHelperTool::registerDefaultNames();
        const auto& names = pfw->registrations();
        // Asserted, not merely expected, because the loop below indexes four entries and would
        // read past the end of a shorter list.
        ASSERT_EQ(names.size(), 4u);
        // The three arrays run in parallel and fix the order of registration. Entry 2, for
        // example, is the name Step under the scenario's number 502 with the flag true.
        const std::uint32_t numbers[] = {501, 502, 502, 502};
        const char16_t* const texts[] = {u"Study", u"Scenario", u"Step", u"Event"};
        const bool flags[] = {true, false, true, false};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(names[i].typeNumber, numbers[i]);
            EXPECT_EQ(names[i].name, icu::UnicodeString(texts[i]));
            EXPECT_EQ(names[i].number, 1);
            EXPECT_EQ(names[i].flag, flags[i]);
        }
        EXPECT_EQ(pfw->defaultNames(502).size(), 3u);
        // Four registrations need only two lookups, as the number found for the scenario serves
        // its step and event names as well.
        EXPECT_EQ(typeRegistry().idRequests(),
                  (std::vector<icu::UnicodeString>{u"StudyManager.VelmoraStudy",
                                                   u"StudyManager.VelmoraScenario"}))
            << "each name is asked for once";
    });
}

TEST_F(PluginHelperToolNamesTest, WithoutTextsTheNamesAreEmptyAndWithoutFrameworkNothingIsDone) {
    inChild([this] {
        PluginHelperTool::registerDefaultNames();
        // No lookup was made, so the framework is checked before the type registry is asked for
        // anything.
        EXPECT_TRUE(typeRegistry().idRequests().empty());

        install(Corvelle::PFW_, *pfw);
        PluginHelperTool::registerDefaultNames();
        // LocalStr is not initialized in this test, and the four names are registered all the
        // same, only empty. The count is asserted first because the loop would check nothing on an
        // empty list.
        ASSERT_EQ(pfw->registrations().size(), 4u);
        for (const auto& registration : pfw->registrations())
            EXPECT_TRUE(registration.name.isEmpty());
    });
}

}  // namespace
