// A stand-in host GUI executive that, like a host, runs posted task invokers and work-thread
// command requests on a work thread of its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unicode/unistr.h>

#include "fakehost/FakeHostObject.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ICmdCommandInterface.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"
#include "orvo/kelda/appfw/ZELIInvokerInterface.h"

namespace dromla {
namespace testing {

// Every request is recorded by name. For "ORVO.DromlaPlugin.TaskInvoker" the invoker is taken
// out of the request (with a reference of the executive's own) and queued; the work thread
// invokes it once and then releases that reference, so the invoker's last release may happen
// on the work thread. The request call itself returns at once. Destruction finishes the queue
// and joins the thread. Safe to use from several threads at once.
class SimulatedGuiExecutive : public FakeHostObject<orvo::kelda::appfw::ZELIGuiExecutiveInterface> {
public:
    // What the work thread did with one invoker or command.
    struct Run {
        std::int32_t code;
        std::thread::id thread;
        bool command = false;  // a command request, not a task invoker
    };
    // What one task request carried.
    struct TaskRequest {
        std::string method;
        bool showWait;
        bool hadInvoker;
    };
    // What one command request carried.
    struct CommandRequest {
        bool hadCommand;
        bool hadParameters;
        std::size_t parameterCount;
    };

    explicit SimulatedGuiExecutive(std::string name = "SimulatedGuiExecutive");
    ~SimulatedGuiExecutive() override;

    // Blocks until every queued invoker has been run and released.
    void waitUntilIdle();
    // The work thread's id.
    std::thread::id workThreadId() const noexcept { return m_worker.get_id(); }
    std::vector<std::string> requestNames() const;
    std::vector<TaskRequest> taskRequests() const;
    std::vector<CommandRequest> commandRequests() const;
    std::vector<Run> runs() const;

    void executeRequest(ZEL::ZELAny_24_8& answer, std::string requestName,
                        const ZEL::ZELAny_24_8& parameters) override;
    // Shows nothing; answers 0.
    void showMessageBox(ZEL::ZELResult_24_8& result, const icu::UnicodeString& caption,
                        const icu::UnicodeString& message, const icu::UnicodeString& buttonText,
                        const icu::UnicodeString& extraText, const icu::UnicodeString& extraText2,
                        bool flag) override;
    std::int64_t getGUIChannelId() override { return 0; }

private:
    using InvokerHandle = ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELIInvokerInterface>;
    using CommandHandle = ZEL::ZELSmartPointer<orvo::kelda::appfw::ICmdCommandInterface>;
    // One piece of queued work: an invoker, or a command with its parameters.
    struct Job {
        InvokerHandle invoker;
        CommandHandle command;
        orvo::kelda::appfw::CmdParameters parameters;
    };

    void queueTask(const ZEL::ZELAny_24_8& parameters, std::string requestName);
    void queueCommand(const ZEL::ZELAny_24_8& parameters, std::string requestName);
    void work();

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::vector<std::string> m_requestNames;
    std::vector<TaskRequest> m_taskRequests;
    std::vector<CommandRequest> m_commandRequests;
    std::vector<Run> m_runs;
    std::thread m_worker;  // last: starts once everything it uses is built
};

}  // namespace testing
}  // namespace dromla
