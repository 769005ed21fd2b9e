#include "fakehost/SimulatedGuiExecutive.h"

#include <utility>

#include "Utilities/runtime/DataBunch.h"
#include "framework/zel/ZELAnyValues.h"
#include "framework/zel/ZELIService.h"

namespace dromla {
namespace testing {

namespace {

const char* const kTaskInvokerRequest = "ORVO.DromlaPlugin.TaskInvoker";
const char* const kWorkThreadCommandRequest = "ORVO.DromlaPlugin.WorkThreadCommandRequest";

}  // namespace

SimulatedGuiExecutive::SimulatedGuiExecutive(std::string name)
    : FakeHostObject(std::move(name)), m_worker([this] { work(); }) {}

SimulatedGuiExecutive::~SimulatedGuiExecutive() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void SimulatedGuiExecutive::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_lock);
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

std::vector<SimulatedGuiExecutive::CommandRequest> SimulatedGuiExecutive::commandRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_commandRequests;
}

void SimulatedGuiExecutive::executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                                           const ZEL::ZELAny_24_8& parameters) {
    answer = ZEL::ZELAny_24_8();
    if (requestName == kTaskInvokerRequest) {
        queueTask(parameters, std::move(requestName));
    } else if (requestName == kWorkThreadCommandRequest) {
        queueCommand(parameters, std::move(requestName));
    } else {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestNames.push_back(std::move(requestName));
    }
}

void SimulatedGuiExecutive::queueTask(const ZEL::ZELAny_24_8& parameters, std::string requestName) {
    // Read the request as a host reads it: a parameter list of named values.
    const orvo::kelda::plugin::dromla::DataBunch bunch(parameters);
    TaskRequest request{std::string(), false, false};
    ZEL::ZELAny_24_8 value;
    if (bunch.queryData("method", value)) ZEL::readStringAny(value, request.method);
    if (bunch.queryData("showWait", value)) ZEL::readBoolAny(value, request.showWait);
    Job job;
    if (bunch.queryData("invoker", value)) {
        const ZEL::ZELIService service =
            ZEL::readInterfaceAny<orvo::kelda::appfw::ZELIInvokerInterface>(value);
        job.invoker.castFrom(service.ptr, false);
    }
    request.hadInvoker = static_cast<bool>(job.invoker);

    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestNames.push_back(std::move(requestName));
        m_taskRequests.push_back(request);
        if (job.invoker) m_queue.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void SimulatedGuiExecutive::queueCommand(const ZEL::ZELAny_24_8& parameters,
                                         std::string requestName) {
    const orvo::kelda::plugin::dromla::DataBunch bunch(parameters);
    Job job;
    ZEL::ZELAny_24_8 value;
    if (bunch.queryData("command", value)) {
        const ZEL::ZELIService service =
            ZEL::readInterfaceAny<orvo::kelda::appfw::ICmdCommandInterface>(value);
        job.command.castFrom(service.ptr, false);
    }
    const bool hadParameters = bunch.queryData("param", value) &&
                               orvo::kelda::appfw::readCmdParameters(value, job.parameters);
    const CommandRequest request{static_cast<bool>(job.command), hadParameters,
                                 job.parameters.size()};

    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requestNames.push_back(std::move(requestName));
        m_commandRequests.push_back(request);
        if (job.command) m_queue.push_back(std::move(job));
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
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();

        ZEL::ZELResult_24_8 result;
        const bool isCommand = static_cast<bool>(job.command);
        if (isCommand)
            job.command->execute(result, job.parameters);
        else
            result = job.invoker->invoke();
        job = Job();  // the host's references go on its own thread

        lock.lock();
        m_runs.push_back(Run{result.code, std::this_thread::get_id(), isCommand});
        m_busy = false;
        m_idle.notify_all();
    }
}

}  // namespace testing
}  // namespace dromla
