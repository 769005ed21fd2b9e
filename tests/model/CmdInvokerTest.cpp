#include "Utilities/model/CmdInvoker.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/ZELUserException_24.h"
#include "fakehost/FakeGuiExecutive.h"
#include "framework/zel/UndoRedoFWException.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ModelHostFixture.h"

namespace {

using dromla::testing::FakeCommand;
using dromla::testing::FakeGuiExecutive;
using dromla::testing::FakeHostObject;
using dromla::testing::ModelHostFixture;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::CmdInvocationRequest;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::appfw::ICmdCommandInterface;
using orvo::kelda::appfw::IURCommandInterface;
using orvo::kelda::plugin::dromla::CmdInvoker;
using orvo::kelda::plugin::dromla::DataBunch;

const char* const kProvider = "ORVO.TestPlugin";
const char* const kCommand = "Extrude";
const char* const kGuiExecutiveKey = "orvo.kelda.appfw.GuiExecutive";
const char* const kWorkThreadRequest = "ORVO.DromlaPlugin.WorkThreadCommandRequest";
constexpr std::int32_t kGenericFailure = ZEL::ZELResult_24_8::kGenericFailure;

std::string textOf(const ZEL::ZELAny_24_8& value) {
    std::string text;
    ZEL::readStringAny(value, text);
    return text;
}

// Keeps order and duplicates, so a test can check the exact sequence in which parameters arrive.
std::vector<std::string> namesOf(const CmdParameters& parameters) {
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.push_back(parameter.name);
    return names;
}

std::vector<std::string> textsOf(const ZEL::ZELResult_24_8& result) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < result.getParamCount(); ++i) texts.push_back(result.getParam(i));
    return texts;
}

// Gives every byte the same value, so a byte the invoker writes stands out: against a fill of
// 0x20, a written 0 or 1 cannot pass for a default.
CmdInvocationOptions optionsWith(std::uint8_t fill) {
    CmdInvocationOptions options;
    std::memset(options.bytes, fill, sizeof(options.bytes));
    return options;
}

// A host module's own user exception.
class HostUserException : public ZEL::ZELUserException_24 {
public:
    ZEL::ZELTypeCode_24_8 getTypeCode() const override { return ZEL::ZELTypeCode_24_8(); }
    // A throw expression copies the static type of its operand, so this override is what keeps the
    // thrown object a HostUserException; the same statement in a base class would slice it.
    void throwit(const std::string&) override { throw *this; }
    ZEL::ZELException_24* clone() const override { return new HostUserException(*this); }
};

// Leaves a recognisable pattern in the stack below the caller, where the next call's locals go.
__attribute__((noinline)) void poisonStack() {
    volatile unsigned char junk[8192];
    for (unsigned char& byte : const_cast<unsigned char(&)[8192]>(junk)) byte = 0xA5;
}

class CmdInvokerTest : public ModelHostFixture {
protected:
    void SetUp() override {
        ModelHostFixture::SetUp();
        processor().defineCommand(kProvider, kCommand, optionsWith(0x20));
    }

    // Usable only after a test has constructed an invoker, because it returns the command the
    // processor last created for this pair of names.
    FakeCommand& command() {
        FakeCommand* made = processor().lastCommand(kProvider, kCommand);
        EXPECT_NE(made, nullptr);
        return *made;
    }

    // Records requests without running them, for tests that look at what was posted. Tests that
    // need the command to run on the work thread use guiExecutive() instead.
    FakeGuiExecutive& recordingGuiExecutive() {
        auto& gui = make<FakeGuiExecutive>();
        installService(kGuiExecutiveKey, gui);
        onTearDown([&gui] { gui.clearRecords(); });
        return gui;
    }
};

// --- without a command ----------------------------------------------------------------------

struct NoCommandCase {
    const char* name;
    // False removes the processor before the invoker is constructed, which is when the command is
    // asked for. True keeps it, and the lookup fails because the command name is unknown.
    bool processor;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes.
void PrintTo(const NoCommandCase& c, std::ostream* out) { *out << c.name; }

class CmdInvokerWithoutCommandTest : public CmdInvokerTest,
                                     public ::testing::WithParamInterface<NoCommandCase> {};

TEST_P(CmdInvokerWithoutCommandTest, AnswersTheFailuresAndPostsNothing) {
    if (!GetParam().processor) Corvelle::commandProcessor_.reset();
    auto& gui = recordingGuiExecutive();
    CmdInvoker invoker("NoSuchCommand", kProvider);
    const DataBunch bunch{{"a", ZEL::makeStringAny("1")}};

    for (const ZEL::ZELResult_24_8& result :
         {invoker.invoke(bunch.toCmdParams()), invoker.invoke(bunch), invoker.invokeSync(bunch)}) {
        EXPECT_EQ(result.code, kGenericFailure);
        EXPECT_EQ(textsOf(result), std::vector<std::string>{"Command not exist."});
    }
    // invokeAsync answers with the same failure code but without a text, so its callers have only
    // the code to go by.
    const ZEL::ZELResult_24_8 posted = invoker.invokeAsync(bunch);
    EXPECT_EQ(posted.code, kGenericFailure);
    EXPECT_EQ(posted.getParamCount(), 0u);
    EXPECT_TRUE(gui.requests().empty());

    // Without a command the accessors do not fail; they answer with no outputs, a value that holds
    // nothing and a null undo command.
    EXPECT_TRUE(invoker.getOutputParams().empty());
    EXPECT_FALSE(invoker.getReturnValue().hasValue());
    EXPECT_TRUE(invoker.getURCommand().isNull());
    EXPECT_TRUE(processor().commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CmdInvokerWithoutCommandTest,
                         ::testing::Values(NoCommandCase{"UnknownCommand", true},
                                           NoCommandCase{"NoProcessor", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- construction and options ------------------------------------------------------------

TEST_F(CmdInvokerTest, ProcessorReceivesTheProviderFirstAndTheCommandItsDefaults) {
    // The constructor takes the command name before the provider, while the processor is given the
    // provider first. Both are plain strings, so a swap would compile; the checks below tie each
    // name to its field.
    CmdInvoker invoker(kCommand, kProvider);
    const auto created = processor().createRequests();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].provider, kProvider);
    EXPECT_EQ(created[0].commandName, kCommand);
    EXPECT_TRUE(created[0].service.isNull());
    const auto asked = processor().defaultOptionsRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].provider, kProvider);
    EXPECT_EQ(asked[0].commandName, kCommand);
    // The constructor without flags writes the options once and passes the processor's defaults on
    // unchanged.
    EXPECT_EQ(command().setOptionsCalls(), 1);
    EXPECT_EQ(std::memcmp(command().options().bytes, optionsWith(0x20).bytes, 18), 0);
    // The invoker's own reference is the only one left, so construction leaks none.
    EXPECT_EQ(command().refCount(), 1);
}

// invokeSync sets bytes 0 and 4 to 1 on the shared command and does not restore them. The plain
// invoke through the copy therefore runs with the same options, 01 20 20 20 01 20 and so on. The
// order of the two calls matters: with invoke first, its run would not show the bytes left behind
// by invokeSync.
TEST_F(CmdInvokerTest, InvokeSyncLeavesBytesZeroAndFourSetForEveryCopy) {
    CmdInvoker invoker(kCommand, kProvider);
    CmdInvoker copy(invoker);
    EXPECT_EQ(invoker.invokeSync(DataBunch()).code, 0);
    EXPECT_EQ(copy.invoke(DataBunch()).code, 0);

    const auto runs = command().executions();
    ASSERT_EQ(runs.size(), 2u);
    for (const FakeCommand::Execution& run : runs) {
        CmdInvocationOptions expected = optionsWith(0x20);
        expected.bytes[0] = 1;
        expected.bytes[4] = 1;
        EXPECT_EQ(std::memcmp(run.options.bytes, expected.bytes, 18), 0);
    }
}

// One constructor call and its effect on option byte 13, given as the default before and the
// expected value after. The third flag is passed on only when flags is 3.
struct FlagCase {
    const char* name;
    int flags;  // 2 or 3
    bool first;
    bool second;
    bool third;
    std::uint8_t default13;
    std::uint8_t expected13;
};

void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.name; }

class CmdInvokerFlagTest : public CmdInvokerTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(CmdInvokerFlagTest, WritesBytesOneThreeAndThirteenOnly) {
    const FlagCase& c = GetParam();
    CmdInvocationOptions defaults = optionsWith(0x20);
    defaults.bytes[13] = c.default13;
    // Replaces the fixture's definition with this case's byte 13. It has to come before the
    // invoker, since the defaults are read during construction.
    processor().defineCommand(kProvider, kCommand, defaults);
    const CmdInvoker invoker = c.flags == 2
                                   ? CmdInvoker(kCommand, c.first, c.second, kProvider)
                                   : CmdInvoker(kCommand, c.first, c.second, c.third, kProvider);

    CmdInvocationOptions expected = defaults;
    // The first two flags land crosswise: the second goes to byte 1 and the first to byte 3. With
    // first true and second false, byte 1 becomes 0 and byte 3 becomes 1.
    expected.bytes[1] = c.second;
    expected.bytes[3] = c.first;
    expected.bytes[13] = c.expected13;
    const CmdInvocationOptions got = command().options();
    // Going through every byte also catches a write outside bytes 1, 3 and 13, and the message
    // names the byte.
    for (std::size_t i = 0; i < CmdInvocationOptions::kSize; ++i)
        EXPECT_EQ(got.bytes[i], expected.bytes[i]) << "byte " << i;
}

// The two-flag form clears byte 13 when the first flag is true, so a default of 7 becomes 0, and
// otherwise leaves it, so 1 stays 1. The three-flag form writes the third flag there whatever the
// first one says: with both true, a default of 0 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CmdInvokerFlagTest,
    ::testing::Values(FlagCase{"TwoFlagsFirstClearsByte13", 2, true, false, false, 1, 0},
                      FlagCase{"TwoFlagsFirstFalseKeepsByte13", 2, false, true, false, 1, 1},
                      FlagCase{"TwoFlagsFirstFalseKeepsZero", 2, false, false, false, 0, 0},
                      FlagCase{"TwoFlagsBothTrue", 2, true, true, false, 7, 0},
                      FlagCase{"ThreeFlagsWritesThirdTrue", 3, false, false, true, 0, 1},
                      FlagCase{"ThreeFlagsWritesThirdFalse", 3, true, true, false, 1, 0},
                      FlagCase{"ThreeFlagsFirstTrueThirdTrue", 3, true, false, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ThrowCase {
    const char* name;
    int flags;   // 0 (names), 2 or 3
    int thrown;  // 0: user exception, 1: framework exception, 2: other
    bool caught;
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class CmdInvokerThrowTest : public CmdInvokerTest,
                            public ::testing::WithParamInterface<ThrowCase> {};

// The processor throws while the constructor is creating the command. The two-flag form turns a
// user or framework exception into an invoker without a command, whose invoke then answers
// "Command not exist."; a runtime_error still gets out. The other two forms let the user exception
// through.
TEST_P(CmdInvokerThrowTest, OnlyTheTwoFlagFormCatchesUserExceptions) {
    const ThrowCase& c = GetParam();
    processor().throwOnCreate(kProvider, kCommand, [thrown = c.thrown] {
        if (thrown == 0) throw HostUserException();
        if (thrown == 1) throw orvo::kelda::appfw::UndoRedoFWException();
        throw std::runtime_error("host broke");
    });
    auto construct = [&c] {
        if (c.flags == 0) return CmdInvoker(kCommand, kProvider);
        if (c.flags == 2) return CmdInvoker(kCommand, true, false, kProvider);
        return CmdInvoker(kCommand, true, false, true, kProvider);
    };
    if (c.caught) {
        CmdInvoker invoker = construct();
        EXPECT_EQ(textsOf(invoker.invoke(DataBunch())),
                  std::vector<std::string>{"Command not exist."});
    } else if (c.thrown == 2) {
        EXPECT_THROW(construct(), std::runtime_error);
    } else {
        // Only cases with thrown 0 reach this branch at present. An uncaught case with thrown 1
        // would need its own branch, because the type expected here is HostUserException.
        EXPECT_THROW(construct(), HostUserException) << "the host's exception, unchanged";
    }
    // The command is created before its default options are requested, so a throw during creation
    // means they are not asked for, whether or not it was caught.
    EXPECT_TRUE(processor().defaultOptionsRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CmdInvokerThrowTest,
                         ::testing::Values(ThrowCase{"TwoFlagsUserException", 2, 0, true},
                                           ThrowCase{"TwoFlagsDerivedFrameworkException", 2, 1,
                                                     true},
                                           ThrowCase{"TwoFlagsOtherException", 2, 2, false},
                                           ThrowCase{"NamesUserException", 0, 0, false},
                                           ThrowCase{"ThreeFlagsUserException", 3, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CmdInvokerTest, CopyAssignmentSharesOrDropsTheCommand) {
    CmdInvoker invoker(kCommand, kProvider);
    CmdInvoker same(invoker);
    const int releases = command().releaseCalls();
    // Both invokers already hold the same command, so this assignment must not release it even for
    // a moment: the number of release calls stays put and the count stays at 2.
    same = invoker;
    EXPECT_EQ(command().releaseCalls(), releases);
    EXPECT_EQ(command().refCount(), 2);

    // Assigning an empty invoker gives up one reference, taking the count from 2 to 1. The target
    // then behaves like an invoker whose command was not found.
    same = CmdInvoker();
    EXPECT_EQ(command().refCount(), 1);
    EXPECT_EQ(same.invoke(DataBunch()).code, kGenericFailure);
    CmdInvoker& self = (same = invoker);
    EXPECT_EQ(&self, &same);
}

// --- running ------------------------------------------------------------------------------

TEST_F(CmdInvokerTest, BunchReachesTheCommandInAscendingByteWiseKeyOrder) {
    CmdInvoker invoker(kCommand, kProvider);
    // The values number the expected places. Byte order puts B (0x42) before _ (0x5F), a (0x61)
    // and b (0x62), and a prefix before the longer key, so aa follows a and sits at index 3 with
    // text "3".
    const DataBunch bunch{{"b", ZEL::makeStringAny("4")},
                          {"aa", ZEL::makeStringAny("3")},
                          {"_", ZEL::makeStringAny("1")},
                          {"a", ZEL::makeStringAny("2")},
                          {"B", ZEL::makeStringAny("0")}};
    EXPECT_EQ(invoker.invoke(bunch).code, 0);
    const auto runs = command().executions();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(namesOf(runs[0].parameters), (std::vector<std::string>{"B", "_", "a", "aa", "b"}));
    EXPECT_EQ(textOf(runs[0].parameters[3].value), "3");
    EXPECT_EQ(runs[0].thread, std::this_thread::get_id());
}

TEST_F(CmdInvokerTest, InvokeAnswersTheCommandsFailureWithItsTexts) {
    CmdInvoker invoker(kCommand, kProvider);
    // Code 17 and both texts must come back unchanged and in order from each of the three calls.
    command().setFailure(17, {"bad input", "second text"});
    for (const ZEL::ZELResult_24_8& result :
         {invoker.invoke(CmdParameters()), invoker.invoke(DataBunch()),
          invoker.invokeSync(DataBunch())}) {
        EXPECT_EQ(result.code, 17);
        EXPECT_EQ(textsOf(result), (std::vector<std::string>{"bad input", "second text"}));
    }
    // Each call ran the command once; an earlier failure does not keep the invoker from running it
    // again.
    EXPECT_EQ(command().executions().size(), 3u);
}

TEST_F(CmdInvokerTest, SuccessIsCodeZeroWithoutTexts) {
    CmdInvoker invoker(kCommand, kProvider);
    // The command adds a text without reporting a failure. On success invoke drops such texts, so
    // its callers find texts only beside a failure code.
    command().setAction([](FakeCommand&, const CmdParameters&, ZEL::ZELResult_24_8& result) {
        result.addParam("chatter");
    });
    const ZEL::ZELResult_24_8 result = invoker.invoke(DataBunch());
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.getParamCount(), 0u);
}

TEST_F(CmdInvokerTest, OutputsReturnValueAndUndoCommandComeFromTheCommand) {
    auto& undo = make<FakeHostObject<IURCommandInterface>>("undo");
    CmdInvoker invoker(kCommand, kProvider);
    // The name "area" occurs twice on purpose. A DataBunch holds one value per key and the later
    // one wins, so these three outputs become two entries and "area" reads "last".
    CmdParameters outputs;
    outputs.push_back({"area", ZEL::makeStringAny("first")});
    outputs.push_back({"count", ZEL::makeStringAny("2")});
    outputs.push_back({"area", ZEL::makeStringAny("last")});
    command().setOutputParameters(outputs);
    command().setReturnValue(ZEL::makeStringAny("done"));
    command().setURCommand(&undo);

    const DataBunch read = invoker.getOutputParams();
    ZEL::ZELAny_24_8 value;
    ASSERT_TRUE(read.queryData("area", value));
    EXPECT_EQ(textOf(value), "last");
    EXPECT_TRUE(read.hasData("count"));
    // Reading through a const reference makes the build fail if getReturnValue stops being const.
    const CmdInvoker& constInvoker = invoker;
    EXPECT_EQ(textOf(constInvoker.getReturnValue()), "done");
    {
        // The inner block limits the life of the returned pointer. It holds one reference while it
        // exists, and the count must be back at 0 afterwards; an extra reference taken by
        // getURCommand would remain visible there.
        const ZEL::ZELSmartPointer<IURCommandInterface> got = invoker.getURCommand();
        EXPECT_EQ(got.ptr, static_cast<IURCommandInterface*>(&undo));
        EXPECT_EQ(undo.refCount(), 1);
    }
    EXPECT_EQ(undo.refCount(), 0);
}

TEST_F(CmdInvokerTest, UndoCommandScratchLocationsAreZeroed) {
    CmdInvoker invoker(kCommand, kProvider);
    poisonStack();
    // getURCommand passes the command two scratch locations. Both must be given and must hold 0
    // when the command sees them, whatever was on the stack before.
    invoker.getURCommand();
    const auto seen = command().scratchSeen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].bothGiven);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_EQ(seen[0].second, 0);
}

// --- the host's work thread -------------------------------------------------------------

TEST_F(CmdInvokerTest, InvokeAsyncPostsTheCommandObjectAndTheParameters) {
    auto& gui = recordingGuiExecutive();
    CmdInvoker invoker(kCommand, kProvider);
    // The keys are given in the order y, x, so the x, y found in the posted parameters shows that
    // they were sorted on the way.
    const DataBunch bunch{{"y", ZEL::makeStringAny("2")}, {"x", ZEL::makeStringAny("1")}};
    const ZEL::ZELResult_24_8 result = invoker.invokeAsync(bunch);
    // Code 0 says only that the request was posted. The recording executive runs nothing, so the
    // command has no executions at the end of this test.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.getParamCount(), 0u);

    const auto requests = gui.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, kWorkThreadRequest);
    // Wrapping the posted parameters in a DataBunch gives access by key and lists the names
    // sorted, so the check does not depend on the order in which they were posted.
    const DataBunch request(requests[0].parameters);
    EXPECT_EQ(namesOf(request.toCmdParams()), (std::vector<std::string>{"command", "param"}));
    ZEL::ZELAny_24_8 value;
    ASSERT_TRUE(request.queryData("command", value));
    ZEL::ZELSmartPointer<ICmdCommandInterface> posted;
    // The command travels as an interface inside an any value. Casting it to ICmdCommandInterface
    // first lets the next line compare two pointers of the same type and show that it is the
    // invoker's own object.
    posted.castFrom(ZEL::readInterfaceAny<ICmdCommandInterface>(value).ptr, false);
    EXPECT_EQ(posted.ptr, static_cast<ICmdCommandInterface*>(&command()));
    ASSERT_TRUE(request.queryData("param", value));
    CmdParameters parameters;
    ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(value, parameters));
    EXPECT_EQ(namesOf(parameters), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(command().executions().empty());
}

TEST_F(CmdInvokerTest, InvokeAsyncRunsTheVeryCommandOnTheWorkThread) {
    auto& gui = guiExecutive();
    CmdInvoker invoker(kCommand, kProvider);
    EXPECT_EQ(invoker.invokeAsync(DataBunch{{"x", ZEL::makeStringAny("1")}}).code, 0);
    // Without this wait the checks would race with the work thread: the run might not be recorded
    // yet, and the pending request could still hold a reference to the command.
    gui.waitUntilIdle();

    // A single command in the processor means that the work thread ran the invoker's own object
    // and no second one was created.
    ASSERT_EQ(processor().commands().size(), 1u);
    const auto runs = command().executions();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].thread, gui.workThreadId());
    EXPECT_NE(runs[0].thread, std::this_thread::get_id());
    EXPECT_EQ(namesOf(runs[0].parameters), std::vector<std::string>{"x"});
    EXPECT_EQ(command().refCount(), 1);  // only the invoker's reference is left
}

TEST_F(CmdInvokerTest, InvokeAsyncWithoutGuiExecutivePostsNothing) {
    CmdInvoker invoker(kCommand, kProvider);
    const ZEL::ZELResult_24_8 result = invoker.invokeAsync(DataBunch());
    EXPECT_EQ(result.code, kGenericFailure);
    EXPECT_EQ(result.getParamCount(), 0u);
    // The executive is looked up once under its key. When it is missing, the call fails without a
    // text, and the command is not run on the calling thread as a substitute.
    EXPECT_EQ(provider().requestCount(kGuiExecutiveKey), 1);
    EXPECT_TRUE(command().executions().empty());
}

TEST_F(CmdInvokerTest, InvokeAsyncRaisesWhenTheGuiServiceLacksItsInterface) {
    // The service exists under the right key but lacks the executive's interface. That is treated
    // differently from a missing service: the failed cast raises a system exception where the
    // other case returns a failure code.
    auto& notGui = make<FakeHostObject<ZEL::ZELIServiceInterface>>("NotAGuiExecutive");
    installService(kGuiExecutiveKey, notGui);
    CmdInvoker invoker(kCommand, kProvider);
    EXPECT_ZEL_SYSTEM_EXCEPTION(invoker.invokeAsync(DataBunch()), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.ZELIGuiExecutive failed. Object does not "
                                "implement the desired interface.");
}

// --- the request record -----------------------------------------------------------------

TEST_F(CmdInvokerTest, InvocationRequestNamesThePluginAndMakesNoCommand) {
    // getInvocationRequest takes no provider and fills in this one itself. Defining the command
    // here with 0x33, against the fixture's 0x20 under kProvider, makes options taken from the
    // wrong provider show up.
    processor().defineCommand("ORVO.DromlaPlugin", kCommand, optionsWith(0x33));
    CmdParameters parameters;
    parameters.push_back({"p", ZEL::makeStringAny("v")});
    const CmdInvocationRequest request = CmdInvoker::getInvocationRequest(kCommand, parameters);
    EXPECT_EQ(request.context.provider, "ORVO.DromlaPlugin");
    EXPECT_EQ(request.context.commandName, kCommand);
    EXPECT_TRUE(request.context.service.isNull());
    // The record shares the caller's parameter block instead of copying the entries.
    EXPECT_TRUE(request.parameters.sharesBlockWith(parameters));
    EXPECT_EQ(std::memcmp(request.options.bytes, optionsWith(0x33).bytes, 18), 0);
    const auto asked = processor().defaultOptionsRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].provider, "ORVO.DromlaPlugin");
    // Building the record asks for default options only; no command is created.
    EXPECT_TRUE(processor().createRequests().empty());
}

TEST_F(CmdInvokerTest, InvocationRequestWithoutProcessorHasZeroedOptions) {
    Corvelle::commandProcessor_.reset();
    CmdParameters parameters;
    parameters.push_back({"p", ZEL::makeStringAny("v")});
    alignas(CmdInvocationRequest) unsigned char storage[sizeof(CmdInvocationRequest)];
    // Filling the storage with 0xA5 before the record is built there helps to expose an option
    // byte that was not set: it would differ from the zeros expected below.
    std::memset(storage, 0xA5, sizeof(storage));
    auto* request =
        new (storage) CmdInvocationRequest(CmdInvoker::getInvocationRequest(kCommand, parameters));
    EXPECT_EQ(request->context.provider, "ORVO.DromlaPlugin");
    // Without a processor the caller's parameter "p" is not carried over, although the provider is
    // still filled in.
    EXPECT_TRUE(request->parameters.empty());
    EXPECT_EQ(std::memcmp(request->options.bytes, CmdInvocationOptions{}.bytes, 18), 0);
    // An object made by placement new is not destroyed automatically, so the destructor is called
    // by hand. The storage is a local array and must not be deleted.
    request->~CmdInvocationRequest();
}

}  // namespace
