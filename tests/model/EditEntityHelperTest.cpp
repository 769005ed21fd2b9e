/*
 * Fixes how EditEntityHelper turns entities or references into one shared reference list and sends
 * edits to it. setAttribute resolves the first target through the root manager and changes that
 * entity directly, while setProperties hands the whole list to a "ModifyObjects" command with the
 * parameters "objects" and "values". The fixture defines that command, and decode() and onlyRun()
 * turn a recorded run back into plain keys and values for comparison. Several tests reset a global
 * service handle; the fakes stay reachable through the fixture, so they can still be checked for
 * calls that should not have happened.
 */
#include "Utilities/model/EditEntityHelper.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ModelHostFixture.h"

namespace {

using dromla::testing::FakeCommand;
using dromla::testing::FakeEntity;
using dromla::testing::FakeHostObject;
using dromla::testing::FakeReferenceKey;
using dromla::testing::FakeReferenceList;
using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::appfw::IEntityInterface;
using orvo::kelda::appfw::IURCommandInterface;
using orvo::kelda::plugin::dromla::DataBunch;
using orvo::kelda::plugin::dromla::EditEntityHelper;
using ZEL::PersistenceFW::CAEData::EntityReferenceSequence;
using ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface;

// SetUp defines the command under this provider and name, and onlyRun() compares against both, so
// they must match what the helper asks the processor for.
const char* const kCorePlugin = "ORVO.CorePlugin";
const char* const kModifyObjects = "ModifyObjects";

std::string textOf(const ZEL::ZELAny_24_8& value) {
    std::string text;
    ZEL::readStringAny(value, text);
    return text;
}

// What one "ModifyObjects" run was given, decoded.
struct ModifyObjectsRun {
    std::vector<std::string> names;
    // The default also stands when a run could not be decoded, so a test that expects a null list
    // checks the parameter names as well.
    bool objectsIsNull = true;
    FakeReferenceList* list = nullptr;  // the list behind "objects", when it is the stand-in's
    // Stays empty when the list is null or of another kind, so an empty vector alone does not
    // prove that an empty list was passed.
    std::vector<FakeReferenceKey> objects;
    bool valuesIsParameterList = false;
    CmdParameters values;
};

ModifyObjectsRun decode(const FakeCommand::Execution& run) {
    ModifyObjectsRun decoded;
    for (const auto& parameter : run.parameters) decoded.names.push_back(parameter.name);
    // The names are collected before this exit, so a run with a wrong number of parameters still
    // shows what it was given while the other fields keep their defaults.
    if (run.parameters.size() != 2) return decoded;
    ZEL::ZELSmartPointer<IEntityReferenceConstListInterface> objects;
    // The pointer may be null, as in the run without a root manager. Decoding then goes on: the
    // null is recorded, the dynamic_cast of a null pointer gives null, and the keys stay empty.
    objects.castFrom(
        ZEL::readInterfaceAny<IEntityReferenceConstListInterface>(run.parameters[0].value).ptr,
        false);
    decoded.objectsIsNull = objects.isNull();
    decoded.list = dynamic_cast<FakeReferenceList*>(objects.ptr);
    if (decoded.list != nullptr) decoded.objects = decoded.list->keys();
    // The returned flag tells an empty parameter list (true, no values) from a value that is no
    // parameter list at all.
    decoded.valuesIsParameterList =
        orvo::kelda::appfw::readCmdParameters(run.parameters[1].value, decoded.values);
    return decoded;
}

class EditEntityHelperTest : public ModelHostFixture {
protected:
    void SetUp() override {
        ModelHostFixture::SetUp();
        processor().defineCommand(kCorePlugin, kModifyObjects);
    }

    // The single run of the single "ModifyObjects" command.
    ModifyObjectsRun onlyRun() {
        const auto commands = processor().commands();
        EXPECT_EQ(commands.size(), 1u);
        // GoogleTest's ASSERT macros need a void function, so the count is checked with EXPECT and
        // the function leaves by hand before indexing into a vector that may be empty.
        if (commands.size() != 1) return ModifyObjectsRun();
        EXPECT_EQ(commands[0]->provider(), kCorePlugin);
        EXPECT_EQ(commands[0]->commandName(), kModifyObjects);
        const auto runs = commands[0]->executions();
        EXPECT_EQ(runs.size(), 1u);
        return runs.empty() ? ModifyObjectsRun() : decode(runs[0]);
    }
};

TEST_F(EditEntityHelperTest, SetAttributeChangesOnlyTheFirstTarget) {
    auto& undo = make<FakeHostObject<IURCommandInterface>>("undo");
    FakeEntity& first = makeEntity();
    FakeEntity& second = makeEntity();
    // The change comes with an undo command. Its count of 0 at the end shows that the helper does
    // not hold on to it.
    first.setUndoCommand(&undo);
    EditEntityHelper helper(
        IEntities{first.handle<IEntityInterface>(), second.handle<IEntityInterface>()});
    helper.setAttribute("Thickness", ZEL::makeStringAny("2.5"));

    const auto calls = first.attributeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "Thickness");
    EXPECT_EQ(textOf(calls[0].value), "2.5");
    EXPECT_TRUE(second.attributeCalls().empty());
    EXPECT_EQ(undo.refCount(), 0);
    // An attribute change goes straight to the entity, so no command may have been made.
    EXPECT_TRUE(processor().commands().empty());
}

TEST_F(EditEntityHelperTest, BuiltFromOneEntityHandleItsEditsReachThatEntity) {
    FakeEntity& other = makeEntity();  // made first: the target is not merely the first entity
    FakeEntity& entity = makeEntity();
    EditEntityHelper helper(entity.handle<IEntityInterface>());
    const auto lists = rootManager().entityLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->entities(), std::vector<IEntityInterface*>{&entity});

    helper.setAttribute("Thickness", ZEL::makeStringAny("2.5"));
    helper.setProperties(DataBunch());
    // Two edits cause one lookup: setAttribute resolves the stored reference when it is called,
    // while setProperties passes the list on without resolving anything.
    EXPECT_EQ(rootManager().entityRequests(), std::vector<FakeReferenceKey>{entity.key()});
    const auto calls = entity.attributeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "Thickness");
    EXPECT_EQ(textOf(calls[0].value), "2.5");
    EXPECT_TRUE(other.attributeCalls().empty());
    EXPECT_EQ(onlyRun().objects, std::vector<FakeReferenceKey>{entity.key()});
}

TEST_F(EditEntityHelperTest, CopyAssignmentTakesTheOthersListSoEditsGoToItsTargets) {
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    FakeEntity& c = makeEntity();
    EditEntityHelper target(a.reference());
    const EditEntityHelper source(
        IEntities{b.handle<IEntityInterface>(), c.handle<IEntityInterface>()});
    const auto lists = rootManager().entityLists();
    ASSERT_EQ(lists.size(), 2u);
    // Each entity list has handed out one constant reference list, and that is what the helper
    // keeps. The pointers are taken now so that both counts can be followed through the
    // assignments.
    ASSERT_EQ(lists[0]->constLists().size(), 1u);
    ASSERT_EQ(lists[1]->constLists().size(), 1u);
    FakeReferenceList* const targetsList = lists[0]->constLists()[0];
    FakeReferenceList* const sourcesList = lists[1]->constLists()[0];

    EditEntityHelper& self = (target = source);
    EXPECT_EQ(&self, &target);
    EXPECT_EQ(targetsList->refCount(), 0) << "the former list is released";
    EXPECT_EQ(sourcesList->refCount(), 2) << "both helpers hold the source's list";
    // Assigning the list already held must leave its count at 2, one for each helper.
    target = source;  // the same list already: nothing changes
    EXPECT_EQ(sourcesList->refCount(), 2);

    target.setAttribute("n", ZEL::makeStringAny("1"));
    target.setProperties(DataBunch());
    EXPECT_TRUE(a.attributeCalls().empty());
    const auto calls = b.attributeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(textOf(calls[0].value), "1");
    EXPECT_TRUE(c.attributeCalls().empty());
    const ModifyObjectsRun run = onlyRun();
    // Comparing pointers shows that the command receives the very list the helper holds, not a
    // copy with equal contents.
    EXPECT_EQ(run.list, sourcesList);
    EXPECT_EQ(run.objects, (std::vector<FakeReferenceKey>{b.key(), c.key()}));
}

TEST_F(EditEntityHelperTest, SetAttributeAfterTheRootManagerIsGoneAsksTheHostNothing) {
    FakeEntity& entity = makeEntity();
    EditEntityHelper helper(entity.handle<IEntityInterface>());
    // The helper was built while the root manager existed, yet it looks the manager up anew for
    // each attribute change. With the global handle cleared, the change is dropped without an
    // error.
    Corvelle::rootManager_.reset();
    helper.setAttribute("n", ZEL::makeStringAny("1"));
    EXPECT_TRUE(rootManager().entityRequests().empty());
    EXPECT_TRUE(entity.attributeCalls().empty());
    EXPECT_EQ(rootManager().refCount(), 0) << "the helper kept no root manager of its own";
}

TEST_F(EditEntityHelperTest, SetPropertiesPassesAllTargetsAndTheValuesInOneCommand) {
    FakeEntity& first = makeEntity();
    FakeEntity& second = makeEntity();
    // The references are given in the reverse of their creation order, so the expected keys prove
    // that input order is kept.
    EditEntityHelper helper(EntityReferenceSequence{second.reference(), first.reference()});
    helper.setProperties(
        DataBunch{{"Material", ZEL::makeStringAny("Steel")}, {"Color", ZEL::makeStringAny("Red")}});

    const ModifyObjectsRun run = onlyRun();
    EXPECT_EQ(run.names, (std::vector<std::string>{"objects", "values"}));
    EXPECT_EQ(run.objects, (std::vector<FakeReferenceKey>{second.key(), first.key()}));
    ASSERT_TRUE(run.valuesIsParameterList);
    ASSERT_EQ(run.values.size(), 2u);
    // The values arrive ordered by name, not as written: "Material" was listed first, but "Color"
    // is at index 0 and "Steel" therefore at index 1.
    EXPECT_EQ(run.values[0].name, "Color");
    EXPECT_EQ(textOf(run.values[1].value), "Steel");
    EXPECT_TRUE(first.attributeCalls().empty());
}

// An empty bunch does not cut the call short: the command runs with a real parameter list of
// length zero.
TEST_F(EditEntityHelperTest, SetPropertiesWithAnEmptyBunchStillRunsTheCommand) {
    FakeEntity& entity = makeEntity();
    EditEntityHelper(entity.reference()).setProperties(DataBunch());
    const ModifyObjectsRun run = onlyRun();
    EXPECT_EQ(run.names, (std::vector<std::string>{"objects", "values"}));
    EXPECT_EQ(run.objects, std::vector<FakeReferenceKey>{entity.key()});
    EXPECT_TRUE(run.valuesIsParameterList);
    EXPECT_TRUE(run.values.empty());
}

TEST_F(EditEntityHelperTest, SetPropertiesWithFlagsMakesTheCommandWithThem) {
    orvo::kelda::appfw::CmdInvocationOptions defaults{};
    // Byte 13 starts nonzero so that clearing it can be told from leaving it alone. Defining the
    // command again puts these defaults in place of the ones from SetUp.
    defaults.bytes[13] = 1;
    processor().defineCommand(kCorePlugin, kModifyObjects, defaults);
    FakeEntity& entity = makeEntity();
    EditEntityHelper helper(entity.handle<IEntityInterface>());
    // Each call makes its own command. Without flags the defaults pass unchanged; (false, true)
    // gives byte 3 = 0, byte 1 = 1 and leaves byte 13 at 1; (true, false) gives 1, 0 and 0.
    helper.setProperties(DataBunch());
    helper.setProperties(DataBunch(), false, true);
    helper.setProperties(DataBunch(), true, false);

    const auto commands = processor().commands();
    ASSERT_EQ(commands.size(), 3u);
    const auto plain = commands[0]->executions().at(0).options;
    EXPECT_EQ(std::memcmp(plain.bytes, defaults.bytes, sizeof defaults.bytes), 0)
        << "without flags the defaults stay";
    const auto secondOnly = commands[1]->executions().at(0).options;
    EXPECT_EQ(secondOnly.bytes[3], 0) << "byte 3 is the first flag";
    EXPECT_EQ(secondOnly.bytes[1], 1) << "byte 1 is the second flag";
    EXPECT_EQ(secondOnly.bytes[13], 1) << "a false first flag keeps byte 13";
    const auto firstOnly = commands[2]->executions().at(0).options;
    EXPECT_EQ(firstOnly.bytes[3], 1);
    EXPECT_EQ(firstOnly.bytes[1], 0);
    EXPECT_EQ(firstOnly.bytes[13], 0) << "a true first flag clears byte 13";
}

TEST_F(EditEntityHelperTest, TargetsWithoutEntityAreLeftOut) {
    FakeEntity& first = makeEntity();
    FakeEntity& third = makeEntity();
    // The unresolvable reference comes first on purpose. It is dropped when the list is built, so
    // "the first target" for setAttribute is the first one that resolves, not the first one given.
    EditEntityHelper helper(
        EntityReferenceSequence{danglingReference(), first.reference(), third.reference()});
    helper.setAttribute("Name", ZEL::makeStringAny("x"));
    helper.setProperties(DataBunch());
    EXPECT_EQ(first.attributeCalls().size(), 1u);
    EXPECT_EQ(onlyRun().objects, (std::vector<FakeReferenceKey>{first.key(), third.key()}));
}

TEST_F(EditEntityHelperTest, NothingResolvesGivesAnEmptyListAndNoAttributeChange) {
    FakeEntity& entity = makeEntity();
    EditEntityHelper helper(danglingReference());
    helper.setAttribute("Name", ZEL::makeStringAny("x"));
    helper.setProperties(DataBunch());
    EXPECT_TRUE(entity.attributeCalls().empty());
    const ModifyObjectsRun run = onlyRun();
    // With a root manager present the list exists but is empty, and the command still runs. Only a
    // missing root manager leads to a null list.
    EXPECT_FALSE(run.objectsIsNull);
    EXPECT_TRUE(run.objects.empty());
}

TEST_F(EditEntityHelperTest, WithoutRootManagerTheTargetsAreNullAndNothingIsSet) {
    FakeEntity& entity = makeEntity();
    // Reset before construction, so no list can be made. setAttribute then does nothing, but
    // setProperties still runs its command with a null "objects".
    Corvelle::rootManager_.reset();
    EditEntityHelper helper(entity.handle<IEntityInterface>());
    helper.setAttribute("Name", ZEL::makeStringAny("x"));
    helper.setProperties(DataBunch());
    EXPECT_TRUE(entity.attributeCalls().empty());
    const ModifyObjectsRun run = onlyRun();
    EXPECT_EQ(run.names, (std::vector<std::string>{"objects", "values"}));
    EXPECT_TRUE(run.objectsIsNull);
}

TEST_F(EditEntityHelperTest, WithoutProcessorSetPropertiesRunsNothing) {
    FakeEntity& entity = makeEntity();
    // Without a processor there is nobody to make the command, and setProperties returns quietly.
    Corvelle::commandProcessor_.reset();
    EditEntityHelper(entity.reference()).setProperties(DataBunch());
    EXPECT_TRUE(processor().commands().empty());
}

TEST_F(EditEntityHelperTest, MovesTakeOrSwapTheListsAndCopiesShareThem) {
    FakeEntity& a = makeEntity();
    FakeEntity& b = makeEntity();
    EditEntityHelper first(a.reference());
    EditEntityHelper second(b.reference());
    // After the swap first edits b and second edits a, so "1" lands on b and "2" on a. The
    // moved-from helper stays usable with the other's list.
    first = std::move(second);  // swaps
    first.setAttribute("n", ZEL::makeStringAny("1"));
    second.setAttribute("n", ZEL::makeStringAny("2"));
    EXPECT_EQ(textOf(b.attributeCalls().at(0).value), "1");
    EXPECT_EQ(textOf(a.attributeCalls().at(0).value), "2");

    EditEntityHelper copy(first);
    // Unlike move assignment, move construction has no list to give back, so the source is left
    // without one and its next edit goes nowhere. Entity b thus sees two changes, "1" and "3".
    EditEntityHelper taken(std::move(copy));
    copy.setAttribute("n", ZEL::makeStringAny("lost"));  // the source holds no list any more
    taken.setAttribute("n", ZEL::makeStringAny("3"));
    const auto calls = b.attributeCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(textOf(calls[1].value), "3");

    EditEntityHelper& self = (taken = first);
    EXPECT_EQ(&self, &taken);
}

}  // namespace
