/*
 * Checks the two questions UndoRedoHelper answers from host state: whether object tracking is on,
 * and whether a current command is an undo or redo. The helper takes no arguments, so a test
 * prepares the host through its fixture, by installing a service under one key or adding commands
 * to the processor, before it asks. The fakes record the requests they receive, which lets the
 * tests fix the path to an answer as well as the answer. Two table-driven suites run on the same
 * fixture, one row per case.
 */
#include "Utilities/model/UndoRedoHelper.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeDependencyStore.h"
#include "fakehost/FakeEOMCore.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ModelHostFixture.h"

namespace {

using dromla::testing::FakeDependencyStore;
using dromla::testing::FakeEOMCore;
using dromla::testing::FakeHostObject;
using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::UndoRedoHelper;

const char* const kEOMCoreKey = "ZEL.EOM.EOMCore";

using UndoRedoHelperTest = ModelHostFixture;

// Nothing is installed under the key here. The single request shows that the true answer follows a
// lookup that found no service, not a skipped lookup.
TEST_F(UndoRedoHelperTest, TrackingIsAssumedWithoutTheEngineeringObjectService) {
    EXPECT_TRUE(UndoRedoHelper::isEOMTracking());
    EXPECT_EQ(provider().requestCount(kEOMCoreKey), 1);
}

struct TrackingCase {
    // Becomes part of the test name, so it must be unique in its table and hold only letters and
    // digits, as GoogleTest demands.
    const char* name;
    bool trackingOff;
    bool secondState;
    bool expected;
};

// GoogleTest finds this overload through the argument's type and prints the row's name instead of
// its raw bytes.
void PrintTo(const TrackingCase& c, std::ostream* out) { *out << c.name; }

class UndoRedoTrackingTest : public UndoRedoHelperTest,
                             public ::testing::WithParamInterface<TrackingCase> {};

TEST_P(UndoRedoTrackingTest, AnswersTheOppositeOfTheFirstFlag) {
    auto& store = make<FakeDependencyStore>();
    auto& core = make<FakeEOMCore>(store);
    core.setTrackingState(GetParam().trackingOff, GetParam().secondState);
    installService(kEOMCoreKey, core);
    EXPECT_EQ(UndoRedoHelper::isEOMTracking(), GetParam().expected);
    EXPECT_EQ(core.trackingStateRequests(), 1);
}

// The rows cover all four flag pairs. OnSecondSet (false, true) expects true and Off (true, false)
// expects false, so an answer taken from the second flag would fail both.
INSTANTIATE_TEST_SUITE_P(Cases, UndoRedoTrackingTest,
                         ::testing::Values(TrackingCase{"On", false, false, true},
                                           TrackingCase{"OnSecondSet", false, true, true},
                                           TrackingCase{"Off", true, false, false},
                                           TrackingCase{"OffSecondSet", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UndoRedoHelperTest, AHostThatWritesNeitherFlagLeavesTheAnswerToThePresets) {
    auto& store = make<FakeDependencyStore>();
    auto& core = make<FakeEOMCore>(store);
    core.setTrackingState(true, true);  // what the host would have answered, had it written
    core.writeNoTrackingState(true);
    installService(kEOMCoreKey, core);
    EXPECT_TRUE(UndoRedoHelper::isEOMTracking());
    // The logged call proves the core was reached, so the true answer comes from the false presets
    // and not from the path without a service.
    EXPECT_EQ(store.log(), std::vector<std::string>{"EOMCore.getTrackingState"});
    EXPECT_EQ(core.trackingStatePresets(), (std::vector<std::pair<bool, bool>>{{false, false}}));
}

// A service of the wrong type must raise, unlike an absent one, which counts as tracking.
TEST_F(UndoRedoHelperTest, AServiceWithoutTheUndoRedoInterfaceRaises) {
    auto& other = make<FakeHostObject<ZEL::ZELIServiceInterface>>("NotEOMCore");
    installService(kEOMCoreKey, other);
    EXPECT_ZEL_SYSTEM_EXCEPTION(UndoRedoHelper::isEOMTracking(), 2010000001,
                                "Cast from interface ZEL.ZELIService to ZEL.EOM.IEOMUndoRedo "
                                "failed. Object does not implement the desired interface.");
}

struct CommandNameCase {
    const char* name;
    const char* commandName;
    bool expected;
};

void PrintTo(const CommandNameCase& c, std::ostream* out) { *out << c.name; }

class UndoRedoCommandNameTest : public UndoRedoHelperTest,
                                public ::testing::WithParamInterface<CommandNameCase> {};

TEST_P(UndoRedoCommandNameTest, MatchesTheWholeNameExactly) {
    // A command that doesn't match comes first, so the search has to go on to the second one to
    // find the row's name.
    processor().addCurrentCommand("ORVO.CorePlugin", "ModifyObjects");
    processor().addCurrentCommand("ORVO.AnyPlugin", GetParam().commandName);
    EXPECT_EQ(UndoRedoHelper::isUndoRedoCommand(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoRedoCommandNameTest,
                         ::testing::Values(CommandNameCase{"Undo", "UndoCommand", true},
                                           CommandNameCase{"Redo", "RedoCommand", true},
                                           CommandNameCase{"LowerCase", "undoCommand", false},
                                           CommandNameCase{"UpperCase", "REDOCOMMAND", false},
                                           CommandNameCase{"Shorter", "UndoComman", false},
                                           CommandNameCase{"Longer", "RedoCommands", false},
                                           CommandNameCase{"TrailingSpace", "UndoCommand ", false},
                                           CommandNameCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The listed ids are 1000, 1 and 2. Id 1000 yields no command and is passed over, id 1 matches,
// and id 2 is not requested.
TEST_F(UndoRedoHelperTest, StopsAtTheFirstMatchAndSkipsIdsWithoutCommand) {
    processor().listIdWithoutCommand(1000);
    processor().addCurrentCommand("P", "RedoCommand");  // id 1
    processor().addCurrentCommand("P", "UndoCommand");  // id 2
    EXPECT_TRUE(UndoRedoHelper::isUndoRedoCommand());
    EXPECT_EQ(processor().getCommandRequests(), (std::vector<std::uint32_t>{1000, 1}));
}

TEST(UndoRedoHelperValueTest, CopiesAndAssignmentsReturnTheObject) {
    UndoRedoHelper first;
    const UndoRedoHelper second(first);
    EXPECT_EQ(&(first = second), &first);
    EXPECT_EQ(&(first = UndoRedoHelper()), &first);
}

TEST_F(UndoRedoHelperTest, NoProcessorOrNoCurrentCommandAnswersFalse) {
    EXPECT_FALSE(UndoRedoHelper::isUndoRedoCommand());
    // With a matching command present, the second false can only come from the missing processor.
    processor().addCurrentCommand("P", "UndoCommand");
    Corvelle::commandProcessor_.reset();
    EXPECT_FALSE(UndoRedoHelper::isUndoRedoCommand());
}

}  // namespace
