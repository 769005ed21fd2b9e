// The simulated entity model and command processor behave as the helpers rely on.
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ModelHostFixture.h"

namespace {

using dromla::testing::FakeCommand;
using dromla::testing::FakeEntity;
using dromla::testing::FakeReferenceKey;
using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::ICmdCommandInterface;
using orvo::kelda::appfw::IEntities;
using orvo::kelda::appfw::IEntityInterface;
using orvo::kelda::appfw::IEntityListInterface;
using orvo::kelda::plugin::dromla::DataBunch;
using ZEL::PersistenceFW::CAEData::EntityReference;
using ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface;
using ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface;

using ModelStandInTest = ModelHostFixture;

// Reads a list from its start through a fresh iterator and copies each reference into a key that
// can be compared by value. The loop ends when next returns false; a null iterator gives an empty
// result.
std::vector<FakeReferenceKey> readAll(IEntityReferenceConstListInterface& list) {
    ZEL::ZELSmartPointer<IEntityReferenceIteratorInterface> iterator;
    list.getIterator(iterator);
    std::vector<FakeReferenceKey> keys;
    EntityReference reference;
    while (iterator && iterator->next(reference)) keys.push_back(FakeReferenceKey::of(reference));
    return keys;
}

TEST_F(ModelStandInTest, RootManagerResolvesRegisteredReferencesOnly) {
    FakeEntity& entity = makeEntity("wing");
    ZEL::ZELSmartPointer<IEntityInterface> found;
    Corvelle::rootManager_->getEntity(found, entity.reference());
    EXPECT_EQ(found.ptr, static_cast<IEntityInterface*>(&entity));
    // The handle still holds the entity from the first lookup, so finding it null afterwards shows
    // that a failed lookup clears the output. Failed lookups are recorded too, which makes two
    // requests.
    Corvelle::rootManager_->getEntity(found, danglingReference());
    EXPECT_TRUE(found.isNull());
    EXPECT_EQ(rootManager().entityRequests().size(), 2u);
}

TEST_F(ModelStandInTest, RootManagerComparesReferencesByContainerAndWords) {
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IInterfaceAdapterManagerInterface> adapter;
    adapter = Corvelle::rootManager_;
    ASSERT_TRUE(adapter);
    // The first two references are built separately from equal values, so equality cannot rest on
    // object identity. The third differs in its last word alone, 4 against 3, and that word
    // decides the order.
    const EntityReference a = FakeReferenceKey{&container(), 1, 2, 3}.toReference();
    const EntityReference same = FakeReferenceKey{&container(), 1, 2, 3}.toReference();
    const EntityReference b = FakeReferenceKey{&container(), 1, 2, 4}.toReference();
    EXPECT_TRUE(adapter->equals(a, same));
    EXPECT_FALSE(adapter->equals(a, b));
    EXPECT_TRUE(adapter->lessThan(a, b));
    EXPECT_FALSE(adapter->lessThan(b, a));
    // Equal references must not be less than each other and must hash alike, or sets and maps
    // keyed by them would treat one entity as two.
    EXPECT_FALSE(adapter->lessThan(a, same));
    EXPECT_EQ(adapter->hashCode(a), adapter->hashCode(same));
}

// The two directions of a link are independent: addChild fills the parent's list and setParent
// sets the child's pointer, each without touching the other side.
TEST_F(ModelStandInTest, EntitiesKeepTheirTreeLinksAsTheCallsMadeThem) {
    FakeEntity& parent = makeEntity("parent");
    FakeEntity& child = makeEntity("child");
    ZEL::ZELResult_24_8 result;
    parent.addChild(result, child.handle<IEntityInterface>(), "child");
    child.setParent(result, parent.handle<IEntityInterface>());
    ASSERT_EQ(parent.children().size(), 1u);
    EXPECT_EQ(parent.children()[0].child, static_cast<IEntityInterface*>(&child));
    EXPECT_EQ(parent.children()[0].name, "child");
    EXPECT_EQ(child.parent(), static_cast<IEntityInterface*>(&parent));
    // Clearing the child's parent leaves the parent's child list at one entry, so code that
    // detaches an entity has to undo both sides itself.
    child.setParent(result, ZEL::ZELSmartPointer<IEntityInterface>());
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(parent.children().size(), 1u);
}

TEST_F(ModelStandInTest, EntityListsGiveTheirEntitiesReferencesInOrder) {
    FakeEntity& first = makeEntity();
    FakeEntity& second = makeEntity();
    // The first entity appears twice on purpose: the list must keep duplicates and the given
    // order, not collapse them like a set.
    IEntities entities{first.handle<IEntityInterface>(), second.handle<IEntityInterface>(),
                       first.handle<IEntityInterface>()};
    ZEL::ZELSmartPointer<IEntityListInterface> list;
    Corvelle::rootManager_->toEntityList(list, entities);
    ASSERT_TRUE(list);
    ZEL::ZELSmartPointer<IEntityReferenceConstListInterface> constList;
    list->getConstList(constList);
    ASSERT_TRUE(constList);
    EXPECT_EQ(readAll(*constList.get()),
              (std::vector<FakeReferenceKey>{first.key(), second.key(), first.key()}));
}

// One created object serves as the appendable list, the read-only list and the
// IEntRefListInterface list; assigning between the handle types switches the interface. A dangling
// reference is stored like any other, so both appended entries are read back.
TEST_F(ModelStandInTest, MadeListsAreAllThreeListInterfacesAndIterateWhatWasAppended) {
    ZEL::ZELSmartPointer<IEntityReferenceListInterface> list;
    Corvelle::entRefListFactory_->createList(list);
    ASSERT_TRUE(list);
    FakeEntity& entity = makeEntity();
    list->append(entity.reference());
    list->append(danglingReference());
    ZEL::ZELSmartPointer<IEntityReferenceConstListInterface> constList;
    constList = list;
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefListInterface> entRefs;
    entRefs = list;
    ASSERT_TRUE(constList);
    EXPECT_TRUE(entRefs);
    EXPECT_EQ(readAll(*constList.get()).size(), 2u);
    EXPECT_EQ(readAll(*constList.get()).front(), entity.key());
}

TEST_F(ModelStandInTest, CommandsAreKnownByProviderAndNameAndRecordTheirRuns) {
    orvo::kelda::appfw::CmdInvocationOptions defaults{};
    // A single marked byte is enough to show that the options given at definition reach the
    // created command.
    defaults.bytes[7] = 9;
    processor().defineCommand("ORVO.CorePlugin", "Known", defaults);
    ZEL::ZELSmartPointer<ICmdCommandInterface> command;
    // The name matches but the provider does not, and the result is null: a command is found by
    // the pair, not by its name alone.
    Corvelle::commandProcessor_->createCommand(command,
                                               CmdInvocationContext{"ORVO.Other", "Known", {}});
    EXPECT_TRUE(command.isNull());
    Corvelle::commandProcessor_->createCommand(
        command, CmdInvocationContext{"ORVO.CorePlugin", "Known", {}});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->getOptions().bytes[7], 9);

    // Gives the fake behind the handle just created, so a failure set on it shows up when the
    // command is executed through the interface.
    FakeCommand* made = processor().lastCommand("ORVO.CorePlugin", "Known");
    ASSERT_NE(made, nullptr);
    made->setFailure(5, {"refused"});
    ZEL::ZELResult_24_8 result;
    command->execute(result, DataBunch{{"b", ZEL::makeStringAny("2")}}.toCmdParams());
    EXPECT_EQ(result.code, 5);
    EXPECT_EQ(result.getParam(0), "refused");
    // The run is recorded with its parameters although it answered with failure 5.
    ASSERT_EQ(made->executions().size(), 1u);
    EXPECT_EQ(made->executions()[0].parameters[0].name, "b");

    const ZEL::ZELSequence<std::uint32_t> ids = Corvelle::commandProcessor_->getCommandIds();
    ASSERT_EQ(ids.size(), 1u);
    ZEL::ZELSmartPointer<ICmdCommandInterface> current;
    Corvelle::commandProcessor_->getCommand(current, ids[0]);
    EXPECT_EQ(current.ptr, command.ptr);
    // Retiring takes the id off the processor's list while the test still holds handles to the
    // command, so a live handle does not mean that the command is still listed.
    processor().retire(ids[0]);
    EXPECT_TRUE(Corvelle::commandProcessor_->getCommandIds().empty());
}

// The command handle and its parameters travel as the entries "command" and "param" of one
// request, and the run must arrive with those parameters.
TEST_F(ModelStandInTest, GuiExecutiveRunsAPostedCommandOnItsWorkThread) {
    auto& gui = guiExecutive();
    processor().defineCommand("P", "Run");
    ZEL::ZELSmartPointer<ICmdCommandInterface> command;
    Corvelle::commandProcessor_->createCommand(command, CmdInvocationContext{"P", "Run", {}});
    ASSERT_TRUE(command);
    DataBunch request;
    request.setData("command", command);
    request.setData("param", DataBunch{{"x", ZEL::makeStringAny("1")}}.toZELAny());
    ZEL::ZELAny_24_8 answer;
    gui.executeRequest(answer, "ORVO.DromlaPlugin.WorkThreadCommandRequest", request.toZELAny());
    // The command runs on another thread, so its executions may be read only after the executive
    // is idle; without the wait the list could still be empty.
    gui.waitUntilIdle();

    const std::vector<FakeCommand::Execution> runs = processor().commands().at(0)->executions();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].thread, gui.workThreadId());
    EXPECT_NE(runs[0].thread, std::this_thread::get_id());
    ASSERT_EQ(runs[0].parameters.size(), 1u);
    EXPECT_EQ(runs[0].parameters[0].name, "x");
}

}  // namespace
