/*
 * A scriptable host command: tests preset its failure, action, outputs, return value and undo
 * command, the library runs it, and tests read back what was recorded. execute ties this together
 * by logging the call, filling the result from the preset failure and then running the action.
 * State that changes after construction is accessed under m_lock, and getters return copies.
 */
#include "fakehost/FakeCommand.h"

#include <utility>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::CmdParameters;

// Of the context only provider and name are kept, joined as the object's name: "A" and "Open" give
// "A/Open".
FakeCommand::FakeCommand(std::uint32_t id, const CmdInvocationContext& context,
                         const CmdInvocationOptions& options)
    : FakeHostObject(context.provider + "/" + context.commandName),
      m_id(id),
      m_provider(context.provider),
      m_commandName(context.commandName),
      m_options(options) {}

CmdInvocationOptions FakeCommand::options() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_options;
}

int FakeCommand::setOptionsCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_setOptionsCalls;
}

std::vector<FakeCommand::Execution> FakeCommand::executions() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_executions;
}

void FakeCommand::setFailure(std::int32_t code, std::vector<std::string> texts) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_failureCode = code;
    m_failureTexts = std::move(texts);
}

void FakeCommand::setAction(Action action) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_action = std::move(action);
}

void FakeCommand::setOutputParameters(const CmdParameters& outputs) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_outputs = outputs;
}

void FakeCommand::setReturnValue(const ZEL::ZELAny_24_8& value) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_returnValue = value;
}

void FakeCommand::setURCommand(orvo::kelda::appfw::IURCommandInterface* undo) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_undo = undo;
}

std::vector<FakeCommand::ScratchSeen> FakeCommand::scratchSeen() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_scratchSeen;
}

// Clears the executions, outputs and return value, and with them the copies they hold. Options,
// preset failure, action, undo command, scratch log and the setOptions count stay.
void FakeCommand::forgetRecords() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_executions.clear();
    m_outputs = CmdParameters();
    m_returnValue = ZEL::ZELAny_24_8();
}

CmdInvocationOptions FakeCommand::getOptions() { return options(); }

void FakeCommand::setOptions(const CmdInvocationOptions& options) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_setOptionsCalls;
    m_options = options;
}

void FakeCommand::execute(ZEL::ZELResult_24_8& result, const CmdParameters& parameters) {
    Action action;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Stores the options in force at this moment, so a later setOptions does not alter the
        // entry.
        m_executions.push_back(Execution{parameters, std::this_thread::get_id(), m_options});
        result = ZEL::ZELResult_24_8(m_failureCode);
        for (const std::string& text : m_failureTexts) result.addParam(text.c_str());
        action = m_action;
    }
    // Runs on a copy after the lock is released, so the action may call this command's own setters
    // without deadlock. Coming last, it can overwrite the preset result.
    if (action) action(*this, parameters, result);
}

CmdParameters FakeCommand::getOutputParameters() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_outputs;
}

ZEL::ZELAny_24_8 FakeCommand::getReturnValue() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_returnValue;
}

void FakeCommand::getURCommand(
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface>& command,
    std::int32_t* scratchFirst, std::int32_t* scratchSecond) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Both pointers must be non-null to be read; otherwise zeros are logged, and `given` tells
    // them apart from real zeros.
    const bool given = scratchFirst != nullptr && scratchSecond != nullptr;
    m_scratchSeen.push_back(
        ScratchSeen{given, given ? *scratchFirst : 0, given ? *scratchSecond : 0});
    handOut(command, m_undo);
}

CmdInvocationContext FakeCommand::getInvocationContext() {
    // Rebuilt from the two stored strings with an empty service, whatever service the original
    // context carried.
    return CmdInvocationContext{m_provider, m_commandName, ZEL::ZELIService()};
}

}  // namespace testing
}  // namespace dromla
