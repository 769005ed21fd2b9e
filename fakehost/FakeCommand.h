// A fake host command: options, runs with the parameters given, and what a run leaves behind.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ICmdCommandInterface.h"

namespace dromla {
namespace testing {

// Made by the fake command processor from a context. Every execute is recorded with its
// parameters (copies, holding references of their own) and the thread it ran on, and answers
// the command's result: code 0 unless a failure was set. Recorded parameters, output
// parameters and the return value are dropped by `forgetRecords` (the model fixture does so at
// tear-down). Safe to use from several threads at once.
class FakeCommand : public FakeHostObject<orvo::kelda::appfw::ICmdCommandInterface> {
public:
    struct Execution {
        orvo::kelda::appfw::CmdParameters parameters;
        std::thread::id thread;
        orvo::kelda::appfw::CmdInvocationOptions options;  // as they were when it ran
    };
    // What getURCommand found in the host's two scratch locations on entry.
    struct ScratchSeen {
        bool bothGiven;
        std::int32_t first;
        std::int32_t second;
    };
    // Runs inside execute, after the run was recorded: may change the result and the command.
    using Action = std::function<void(FakeCommand& command,
                                      const orvo::kelda::appfw::CmdParameters& parameters,
                                      ZEL::ZELResult_24_8& result)>;

    FakeCommand(std::uint32_t id, const orvo::kelda::appfw::CmdInvocationContext& context,
                const orvo::kelda::appfw::CmdInvocationOptions& options);

    std::uint32_t id() const noexcept { return m_id; }
    const std::string& provider() const noexcept { return m_provider; }
    const std::string& commandName() const noexcept { return m_commandName; }

    // The options now held.
    orvo::kelda::appfw::CmdInvocationOptions options() const;
    int setOptionsCalls() const;
    std::vector<Execution> executions() const;

    // Later runs answer `code` with these texts (code 0: success again).
    void setFailure(std::int32_t code, std::vector<std::string> texts = {});
    void setAction(Action action);
    // What the command holds as outputs from now on (a run keeps them unless its action changes
    // them).
    void setOutputParameters(const orvo::kelda::appfw::CmdParameters& outputs);
    void setReturnValue(const ZEL::ZELAny_24_8& value);
    // getURCommand hands out this object (no reference taken; null: none).
    void setURCommand(orvo::kelda::appfw::IURCommandInterface* undo);
    std::vector<ScratchSeen> scratchSeen() const;
    // Drops recorded parameters, outputs and return value, and their references.
    void forgetRecords();

    orvo::kelda::appfw::CmdInvocationOptions getOptions() override;
    void setOptions(const orvo::kelda::appfw::CmdInvocationOptions& options) override;
    void execute(ZEL::ZELResult_24_8& result,
                 const orvo::kelda::appfw::CmdParameters& parameters) override;
    orvo::kelda::appfw::CmdParameters getOutputParameters() override;
    ZEL::ZELAny_24_8 getReturnValue() override;
    void getURCommand(ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& command,
                      std::int32_t* scratchFirst, std::int32_t* scratchSecond) override;
    orvo::kelda::appfw::CmdInvocationContext getInvocationContext() override;

private:
    const std::uint32_t m_id;
    const std::string m_provider;
    const std::string m_commandName;
    mutable std::mutex m_lock;
    orvo::kelda::appfw::CmdInvocationOptions m_options;
    int m_setOptionsCalls = 0;
    std::vector<Execution> m_executions;
    std::int32_t m_failureCode = 0;
    std::vector<std::string> m_failureTexts;
    Action m_action;
    orvo::kelda::appfw::CmdParameters m_outputs;
    ZEL::ZELAny_24_8 m_returnValue;
    orvo::kelda::appfw::IURCommandInterface* m_undo = nullptr;
    std::vector<ScratchSeen> m_scratchSeen;
};

}  // namespace testing
}  // namespace dromla
