/*
 * Checks how TaskHelper::execteSyncOnWorkThread hands a task to the host. The call looks up the
 * GUI executive and posts a request whose parameters carry an invoker, a method name and a wait
 * flag; the task runs when the host calls that invoker. Most tests use a fake that records
 * requests, so they can take the invoker out and call or release it themselves, while the threaded
 * ones use a simulated executive with its own work thread. An executive has to be installed before
 * the call under test. Task lifetime is followed through the use count of a shared counter.
 */
#include "Utilities/runtime/TaskHelper.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/StandIn/KernelHost.h"
#include "fakehost/FakeGuiExecutive.h"
#include "fakehost/FakeProductInfo.h"
#include "fakehost/FakeServiceManager.h"
#include "fakehost/SimulatedGuiExecutive.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELIInvokerInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeGuiExecutive;
using dromla::testing::FakeProductInfo;
using dromla::testing::FakeServiceManager;
using dromla::testing::ServiceHostFixture;
using dromla::testing::SimulatedGuiExecutive;
using orvo::kelda::appfw::ZELIInvokerInterface;
using orvo::kelda::plugin::dromla::DataBunch;
using orvo::kelda::plugin::dromla::TaskHelper;
using InvokerHandle = ZEL::ZELSmartPointer<ZELIInvokerInterface>;

// Must match the key the library asks for, because the fakes are installed and the lookups counted
// under it.
const char* const kGuiExecutiveKey = "orvo.kelda.appfw.GuiExecutive";
const char* const kTaskInvokerRequest = "ORVO.DromlaPlugin.TaskInvoker";

// A task that counts its runs and holds a token: the token's use count tells how many copies
// of the task are alive, so a test sees when an invoker has dropped (or deleted) its copy.
struct CountingTask {
    // Atomic because the simulated host increments it on its work thread while the test thread
    // owns the struct.
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);

    // The lambda captures a local copy of the pointer rather than this. Each copy of the callable
    // therefore adds one to the use count, and the callable may outlive the struct, as in
    // CountingTask().make().
    std::function<void()> make() const {
        auto counter = runs;
        return [counter] { ++*counter; };
    }
    int runCount() const { return runs->load(); }
    // Takes off the struct's own reference: with the caller's and the invoker's copies alive the
    // use count is 3 and the result 2. Copying the struct itself would be counted as a task copy
    // too.
    long copiesAlive() const { return runs.use_count() - 1; }
};

// Installs no executive by itself, so a test can choose the recording fake, the simulated one, an
// unsuitable service or none.
class TaskHelperTest : public ServiceHostFixture {
protected:
    FakeGuiExecutive& installGuiExecutive() {
        auto& gui = make<FakeGuiExecutive>();
        installService(kGuiExecutiveKey, gui);
        // The recorded requests hold invokers; they go before the references are counted.
        onTearDown([&gui] { gui.clearRecords(); });
        return gui;
    }

    // The invoker of the only recorded request, as the host would take it (one reference).
    static InvokerHandle postedInvoker(const FakeGuiExecutive& gui) {
        // A local copy whose references go when this returns, leaving the invoker to the returned
        // handle and the fake's own record.
        const std::vector<FakeGuiExecutive::Request> requests = gui.requests();
        InvokerHandle invoker;
        EXPECT_EQ(requests.size(), 1u);
        // ASSERT macros need a function returning void, so a wrong count ends here with a null
        // handle, which callers check before they use it.
        if (requests.size() != 1) return invoker;
        ZEL::ZELAny_24_8 value;
        EXPECT_TRUE(DataBunch(requests[0].parameters).queryData("invoker", value));
        const ZEL::ZELIService service = ZEL::readInterfaceAny<ZELIInvokerInterface>(value);
        invoker.castFrom(service.ptr, false);
        EXPECT_TRUE(invoker) << "the invoker entry holds no invoker";
        return invoker;
    }
};

TEST_F(TaskHelperTest, WithoutGuiExecutiveNothingIsMadeOrPosted) {
    CountingTask task;
    TaskHelper::execteSyncOnWorkThread(task.make(), true);
    // The executive is looked up once even though the lookup finds nothing.
    EXPECT_EQ(provider().requestCount(kGuiExecutiveKey), 1);
    EXPECT_EQ(task.runCount(), 0);
    // The temporary passed in died with the call statement, so a count above 0 would mean the
    // library had kept a copy.
    EXPECT_EQ(task.copiesAlive(), 0);
}

// The key leads to a service, so the lookup succeeds and the cast to the executive interface is
// what fails.
TEST_F(TaskHelperTest, GuiServiceWithoutTheInterfaceThrowsBeforeAnythingIsMade) {
    auto& notAnExecutive = make<FakeProductInfo>();
    installService(kGuiExecutiveKey, notAnExecutive);
    CountingTask task;
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        TaskHelper::execteSyncOnWorkThread(task.make(), false), 2010000001,
        "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.ZELIGuiExecutive failed. Object "
        "does not implement the desired interface.");
    EXPECT_EQ(task.copiesAlive(), 0);
}

// The parameter is the wait flag handed to the call.
class TaskRequestTest : public TaskHelperTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TaskRequestTest, PostsTheInvokerTheMethodAndTheWaitFlag) {
    FakeGuiExecutive& gui = installGuiExecutive();
    CountingTask task;
    TaskHelper::execteSyncOnWorkThread(task.make(), GetParam());

    const std::vector<FakeGuiExecutive::Request> requests = gui.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, kTaskInvokerRequest);
    const DataBunch bunch(requests[0].parameters);
    std::vector<std::string> keys;
    for (const auto& entry : bunch) keys.push_back(entry.first);
    // Compares the whole list, so an extra entry or another iteration order fails as well as a
    // missing key.
    EXPECT_EQ(keys, (std::vector<std::string>{"invoker", "method", "showWait"}));

    ZEL::ZELAny_24_8 value;
    std::string method;
    ASSERT_TRUE(bunch.queryData("method", value));
    EXPECT_TRUE(ZEL::readStringAny(value, method));
    EXPECT_EQ(method, "ExecteSyncOnWorkThread");
    // Starts as the opposite of the expected value, so a read that writes nothing cannot pass: for
    // true it starts false.
    bool showWait = !GetParam();
    ASSERT_TRUE(bunch.queryData("showWait", value));
    EXPECT_TRUE(ZEL::readBoolAny(value, showWait));
    EXPECT_EQ(showWait, GetParam());
    ASSERT_TRUE(bunch.queryData("invoker", value));
    EXPECT_TRUE(value.typeCode().equals(ZEL::interfaceTypeCode<ZELIInvokerInterface>()))
        << "the invoker is typed by the invoker interface's identifier";

    EXPECT_EQ(task.runCount(), 0) << "posting runs nothing";
}

INSTANTIATE_TEST_SUITE_P(ShowWait, TaskRequestTest, ::testing::Bool());

TEST_F(TaskHelperTest, FirstInvokeRunsTheTaskOnceAndASecondRunsNothing) {
    FakeGuiExecutive& gui = installGuiExecutive();
    CountingTask task;
    TaskHelper::execteSyncOnWorkThread(task.make(), true);
    InvokerHandle invoker = postedInvoker(gui);
    ASSERT_TRUE(invoker);

    EXPECT_EQ(invoker->invoke().code, 0);
    EXPECT_EQ(task.runCount(), 1);
    // The invoker is still held here, so it is the finished run that dropped the task, not the
    // invoker's deletion.
    EXPECT_EQ(task.copiesAlive(), 0) << "the task is dropped once it has run";

    const ZEL::ZELResult_24_8 second = invoker->invoke();
    EXPECT_EQ(second.code, 2147483647);
    EXPECT_FALSE(second.hasData());
    EXPECT_EQ(task.runCount(), 1);
}

TEST_F(TaskHelperTest, TheCallersFunctionKeepsItsCallable) {
    installGuiExecutive();
    CountingTask task;
    std::function<void()> callable = task.make();
    // std::move is just a cast. A parameter that took the function by value would move from
    // callable and could leave it empty, which the next check would catch.
    TaskHelper::execteSyncOnWorkThread(std::move(callable), false);
    ASSERT_TRUE(callable);  // NOLINT(bugprone-use-after-move): the operation only copies it
    callable();
    // This one run is the caller's own copy; the posted invoker is not called here.
    EXPECT_EQ(task.runCount(), 1);
    EXPECT_EQ(task.copiesAlive(), 2) << "the caller's and the invoker's";
}

TEST_F(TaskHelperTest, TheInvokerLivesOnTheHostsReferencesOnly) {
    FakeGuiExecutive& gui = installGuiExecutive();
    CountingTask task;
    TaskHelper::execteSyncOnWorkThread(task.make(), true);
    EXPECT_EQ(task.copiesAlive(), 1) << "the posted request keeps the invoker";

    InvokerHandle invoker = postedInvoker(gui);
    // The handle must be taken first: clearing the record while nothing else held the invoker
    // would delete it.
    gui.clearRecords();
    EXPECT_EQ(task.copiesAlive(), 1) << "the host's handle keeps it";
    invoker.reset();
    EXPECT_EQ(task.copiesAlive(), 0) << "the last release deleted it, with its task";
}

TEST_F(TaskHelperTest, AThrowingTaskPassesItsExceptionAndStaysHeld) {
    FakeGuiExecutive& gui = installGuiExecutive();
    auto attempts = std::make_shared<int>(0);
    TaskHelper::execteSyncOnWorkThread(
        [attempts] {
            // The first call raises attempts to 1 and throws, the second raises it to 2 and
            // returns. The task is given up after a normal return, so the third invoke finds none.
            if (++*attempts == 1) throw std::runtime_error("not yet");
        },
        true);
    InvokerHandle invoker = postedInvoker(gui);
    ASSERT_TRUE(invoker);
    EXPECT_THROW(invoker->invoke(), std::runtime_error);
    EXPECT_EQ(invoker->invoke().code, 0) << "the task was still held";
    EXPECT_EQ(*attempts, 2);
    EXPECT_EQ(invoker->invoke().code, 2147483647);
}

TEST_F(TaskHelperTest, InvokerAnswersForItsTwoInterfacesItsNameAndItsId) {
    FakeGuiExecutive& gui = installGuiExecutive();
    TaskHelper::execteSyncOnWorkThread(CountingTask().make(), true);
    InvokerHandle invoker = postedInvoker(gui);
    ASSERT_TRUE(invoker);

    void* out = nullptr;
    // The ids are written out instead of taken from the interface types, so a changed id in the
    // library shows up here.
    const ZEL::ZELUuid128 serviceId{0x2f3e0c2315203494ULL, 0x97dd8c68fad5821eULL};
    EXPECT_EQ(invoker->castTo(&serviceId, &out), 0);
    EXPECT_EQ(out, static_cast<void*>(invoker.ptr));
    const ZEL::ZELUuid128 invokerId{0x13a01956d9ff3d2bULL, 0x82d99e6b6ec41aaeULL};
    out = nullptr;
    EXPECT_EQ(invoker->castTo(&invokerId, &out), 0);
    EXPECT_EQ(out, static_cast<void*>(invoker.ptr));
    const ZEL::ZELUuid128 entityId{0x6040592948cf3822ULL, 0x9fdf71dd8aaf61e3ULL};
    // Preset to a non-null address, so the null check below proves that a refused cast clears the
    // output.
    out = &out;
    EXPECT_EQ(invoker->castTo(&entityId, &out), 1);
    EXPECT_EQ(out, nullptr);

    EXPECT_EQ(invoker->getName(), "TASK_INVOKER_NAME");
    EXPECT_EQ(invoker->getObjectId(), 1u) << "no service manager: id 1";
}

TEST_F(TaskHelperTest, ObjectIdComesFromTheServiceManager) {
    FakeGuiExecutive& gui = installGuiExecutive();
    auto& manager = make<FakeServiceManager>(4711);
    ZEL::StandIn::installServiceManager(
        manager.handle<ZEL::Framework::ZELIServiceManagerInterface>());

    TaskHelper::execteSyncOnWorkThread(CountingTask().make(), true);
    TaskHelper::execteSyncOnWorkThread(CountingTask().make(), true);
    const std::vector<FakeGuiExecutive::Request> requests = gui.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Checked before any getObjectId call, which shows that the ids are drawn while posting and
    // not on first use.
    EXPECT_EQ(manager.allocations(), 2);
    std::vector<std::uint64_t> ids;
    for (const FakeGuiExecutive::Request& request : requests) {
        ZEL::ZELAny_24_8 value;
        DataBunch(request.parameters).queryData("invoker", value);
        ids.push_back(ZEL::readInterfaceAny<ZELIInvokerInterface>(value)->getObjectId());
    }
    // The manager starts at 4711 and counts up, one id per invoker.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{4711, 4712}));

    // A manager that writes no id leaves the preset one.
    manager.stopWritingIds();
    // postedInvoker expects exactly one recorded request, so the two earlier ones have to go
    // first.
    gui.clearRecords();
    TaskHelper::execteSyncOnWorkThread(CountingTask().make(), true);
    EXPECT_EQ(postedInvoker(gui)->getObjectId(), 1u);
}

// Tests whose host calls the library from another thread; CI runs them under ThreadSanitizer.
class TaskThreadTest : public TaskHelperTest {};

TEST_F(TaskThreadTest, TaskRunsOnTheHostsWorkThread) {
    auto& gui = make<SimulatedGuiExecutive>();
    installService(kGuiExecutiveKey, gui);
    // Not atomic: the work thread writes it and this thread reads it after waitUntilIdle, which
    // has to order the two. The task also refers to these locals, so the wait must come before
    // they go out of scope.
    std::thread::id ranOn;
    std::atomic<int> runs{0};
    TaskHelper::execteSyncOnWorkThread(
        [&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        },
        true);
    gui.waitUntilIdle();

    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(ranOn, gui.workThreadId());
    EXPECT_NE(ranOn, std::this_thread::get_id());
    const std::vector<SimulatedGuiExecutive::Run> done = gui.runs();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].code, 0);
    const std::vector<SimulatedGuiExecutive::TaskRequest> requests = gui.taskRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "ExecteSyncOnWorkThread");
    EXPECT_TRUE(requests[0].showWait);
    EXPECT_TRUE(requests[0].hadInvoker);
}

TEST_F(TaskThreadTest, ManyTasksRunOnceEachAndEveryInvokerIsDeletedOnTheWorkThread) {
    auto& gui = make<SimulatedGuiExecutive>();
    installService(kGuiExecutiveKey, gui);
    CountingTask task;
    constexpr int kTasks = 64;
    for (int posted = 0; posted < kTasks; ++posted) {
        TaskHelper::execteSyncOnWorkThread(task.make(), posted % 2 == 0);
    }
    gui.waitUntilIdle();
    // A repeated invoke would answer with a non-zero code, so 64 counted runs together with 64
    // zero codes below mean one run per task.
    EXPECT_EQ(task.runCount(), kTasks);
    EXPECT_EQ(task.copiesAlive(), 0);
    const std::vector<SimulatedGuiExecutive::Run> done = gui.runs();
    ASSERT_EQ(done.size(), static_cast<std::size_t>(kTasks));
    for (const SimulatedGuiExecutive::Run& run : done) {
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.thread, gui.workThreadId());
    }
}

// Repeats the race many times, since a faulty release would show in some interleavings and not in
// others.
TEST_F(TaskThreadTest, InvokerReleasedFromTwoThreadsAtOnceIsDeletedExactlyOnce) {
    FakeGuiExecutive& gui = installGuiExecutive();
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        CountingTask task;
        TaskHelper::execteSyncOnWorkThread(task.make(), false);
        InvokerHandle first = postedInvoker(gui);
        ASSERT_TRUE(first);
        InvokerHandle second = first;
        gui.clearRecords();  // now only the two handles hold it
        // Two handles but one task copy, because both refer to the same invoker.
        ASSERT_EQ(task.copiesAlive(), 1);

        std::atomic<int> ready{0};
        // Holds each thread until both have arrived, so that the two resets fall as close together
        // as possible.
        const auto releaseWhenBothReady = [&ready](InvokerHandle& handle) {
            ++ready;
            while (ready.load() < 2) std::this_thread::yield();
            handle.reset();
        };
        // std::ref is needed because std::thread copies its arguments, and the reset must act on
        // the handles declared above.
        std::thread one(releaseWhenBothReady, std::ref(first));
        std::thread two(releaseWhenBothReady, std::ref(second));
        // Both joins come before the count is read and before ready and the handles leave scope.
        one.join();
        two.join();
        // A second deletion would be a double free (reported by the sanitizer builds) and would
        // destroy the task copy twice.
        ASSERT_EQ(task.copiesAlive(), 0) << "round " << round;
    }
}

}  // namespace
