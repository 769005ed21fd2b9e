/*
 * Plays a GUI host that runs plug-in tasks on a thread of its own. executeRequest notes each
 * request name; for the task invoker request it also reads the parameters and queues the invoker,
 * if there is one, which work() takes off in order and calls. One lock guards the queue, the busy
 * flag and the records. Call waitUntilIdle before reading runs(), since executeRequest returns
 * without waiting for the task.
 */
#include "tests/support/SimulatedGuiExecutive.h"

#include <utility>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"

namespace dromla {
namespace testing {

namespace {

const char* const kTaskInvokerRequest = "ORVO.DromlaPlugin.TaskInvoker";

}  // namespace

// The thread starts in the initializer list, so the members work() uses must be declared before
// m_worker.
SimulatedGuiExecutive::SimulatedGuiExecutive(std::string name)
    : FakeHostObject(std::move(name)), m_worker([this] { work(); }) {}

SimulatedGuiExecutive::~SimulatedGuiExecutive() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    // Invokers still queued are run before the join returns, because work() leaves only on an
    // empty queue.
    m_wake.notify_all();
    m_worker.join();
}

void SimulatedGuiExecutive::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_lock);
    // An invoker leaves the queue before it runs, so an empty queue alone would not mean idle.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

std::vector<std::string> SimulatedGuiExecutive::requestNames() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requestNames;
}

std::vector<SimulatedGuiExecutive::TaskRequest> SimulatedGuiExecutive::taskRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_taskRequests;
}

std::vector<SimulatedGuiExecutive::Run> SimulatedGuiExecutive::runs() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_runs;
}

void SimulatedGuiExecutive::executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                                           const ZEL::ZELAny_24_8& parameters) {
    answer = ZEL::ZELAny_24_8();
    if (requestName != kTaskInvokerRequest) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestNames.push_back(std::move(requestName));
        return;
    }

    // Read the request as a host reads it: a parameter list of named values.
    const orvo::kelda::plugin::dromla::DataBunch bunch(parameters);
    // A name absent from the list leaves its default here: an empty method, showWait false.
    TaskRequest request{std::string(), false, false};
    ZEL::ZELAny_24_8 value;
    if (bunch.queryData("method", value)) ZEL::readStringAny(value, request.method);
    if (bunch.queryData("showWait", value)) ZEL::readBoolAny(value, request.showWait);
    InvokerHandle invoker;
    if (bunch.queryData("invoker", value)) {
        const ZEL::ZELIService service =
            ZEL::readInterfaceAny<orvo::kelda::appfw::ZELIInvokerInterface>(value);
        invoker.castFrom(service.ptr, false);
    }
    request.hadInvoker = static_cast<bool>(invoker);

    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestNames.push_back(std::move(requestName));
        m_taskRequests.push_back(request);
        if (invoker) m_queue.push_back(std::move(invoker));
    }
    m_wake.notify_all();
}

void SimulatedGuiExecutive::showMessageBox(ZEL::ZELResult_24_8& result, const icu::UnicodeString&,
                                           const icu::UnicodeString&, const icu::UnicodeString&,
                                           const icu::UnicodeString&, const icu::UnicodeString&,
                                           bool) {
    result.code = 0;
}

void SimulatedGuiExecutive::work() {
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) return;  // stopping, and nothing left to run
        InvokerHandle invoker = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        // The lock is open during the call, so the task may itself call executeRequest. Calling
        // waitUntilIdle from inside the task would never return, as m_busy stays set until the
        // task ends.
        lock.unlock();

        const ZEL::ZELResult_24_8 result = invoker->invoke();
        invoker.reset();  // the host's reference goes on its own thread

        lock.lock();
        // The run is recorded, and the reference already dropped, before m_busy clears, so a test
        // woken from waitUntilIdle finds both done.
        m_runs.push_back(Run{result.code, std::this_thread::get_id()});
        m_busy = false;
        m_idle.notify_all();
    }
}

}  // namespace testing
}  // namespace dromla
