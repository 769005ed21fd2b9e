/*
 * Plays the host's command processor for tests: definitions say what a {provider, name} yields,
 * and calls from the library are logged for later inspection. createCommand and addCurrentCommand
 * both end in makeCommand, which stores the command and lists its id as current. Commands are
 * never removed from m_commands, so an id is always the index plus one and the raw pointers handed
 * to tests stay valid while the processor lives. One non-recursive mutex guards all the state, so
 * code holding it must not call a public method that locks.
 */
#include "fakehost/FakeCmdProcessor.h"

#include <algorithm>

#include "fakehost/HandOut.h"

namespace dromla {
namespace testing {

using orvo::kelda::appfw::CmdInvocationContext;
using orvo::kelda::appfw::CmdInvocationOptions;
using orvo::kelda::appfw::ICmdCommandInterface;

void FakeCmdProcessor::defineCommand(const std::string& provider, const std::string& name,
                                     CmdInvocationOptions defaults, FakeCommand::Action action) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Creates the entry or reuses it. A thrower set earlier survives, so createCommand of this
    // command keeps throwing after a redefinition.
    Definition& definition = m_definitions[{provider, name}];
    definition.defaults = defaults;
    definition.action = std::move(action);
}

void FakeCmdProcessor::throwOnCreate(const std::string& provider, const std::string& name,
                                     std::function<void()> thrower) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Also makes an unknown command known, with default options and no action. Passing an empty
    // function turns throwing off again.
    m_definitions[{provider, name}].thrower = std::move(thrower);
}

FakeCommand& FakeCmdProcessor::addCurrentCommand(const std::string& provider,
                                                 const std::string& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto found = m_definitions.find({provider, name});
    // The context gets an empty service. A null definition gives the command zeroed options and no
    // action.
    return makeCommand(CmdInvocationContext{provider, name, ZEL::ZELIService()},
                       found == m_definitions.end() ? nullptr : &found->second);
}

void FakeCmdProcessor::retire(std::uint32_t id) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Removes each occurrence of the id from the list; the command itself stays in m_commands, so
    // pointers to it remain usable.
    m_current.erase(std::remove(m_current.begin(), m_current.end(), id), m_current.end());
}

void FakeCmdProcessor::listIdWithoutCommand(std::uint32_t id) {
    std::lock_guard<std::mutex> guard(m_lock);
    // The id is not reserved: if 3 is listed and a third command is made later, getCommand(3)
    // returns that command.
    m_current.push_back(id);
}

std::vector<CmdInvocationContext> FakeCmdProcessor::createRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_createRequests;
}

std::vector<CmdInvocationContext> FakeCmdProcessor::defaultOptionsRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_defaultOptionsRequests;
}

std::vector<FakeCommand*> FakeCmdProcessor::commands() const {
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<FakeCommand*> commands;
    for (const auto& command : m_commands) commands.push_back(command.get());
    return commands;
}

FakeCommand* FakeCmdProcessor::lastCommand(const std::string& provider,
                                           const std::string& name) const {
    std::lock_guard<std::mutex> guard(m_lock);
    // Searches from the newest back, so of several commands with the same key the latest wins.
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        if ((*it)->provider() == provider && (*it)->commandName() == name) return it->get();
    return nullptr;
}

int FakeCmdProcessor::getCommandIdsCalls() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_getCommandIdsCalls;
}

std::vector<std::uint32_t> FakeCmdProcessor::getCommandRequests() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_getCommandRequests;
}

std::vector<FakeCmdProcessor::Objects> FakeCmdProcessor::generateLists() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_generateLists;
}

void FakeCmdProcessor::forgetRecords() {
    // commands() takes and releases the lock itself, so the guard may only follow this loop;
    // locking first would lock the mutex twice. Request logs and call counts are kept.
    for (FakeCommand* command : commands()) command->forgetRecords();
    std::lock_guard<std::mutex> guard(m_lock);
    m_generateLists.clear();
}

void FakeCmdProcessor::createCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                                     const CmdInvocationContext& context) {
    std::function<void()> thrower;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Logged before the lookup, so unknown and throwing commands show up in createRequests
        // too.
        m_createRequests.push_back(context);
        auto found = m_definitions.find({context.provider, context.commandName});
        if (found == m_definitions.end()) {
            command.reset();
            return;
        }
        thrower = found->second.thrower;
        if (!thrower) {
            handOut<ICmdCommandInterface>(command, &makeCommand(context, &found->second));
            return;
        }
    }
    // Reached only with a thrower, copied out so that it runs after the lock is released and may
    // use the processor. The handle is cleared first, so the caller finds null after the
    // exception.
    command.reset();
    thrower();
}

CmdInvocationOptions FakeCmdProcessor::defaultOptions(const CmdInvocationContext& context) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_defaultOptionsRequests.push_back(context);
    auto found = m_definitions.find({context.provider, context.commandName});
    return found == m_definitions.end() ? CmdInvocationOptions{} : found->second.defaults;
}

ZEL::ZELSequence<std::uint32_t> FakeCmdProcessor::getCommandIds() {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_getCommandIdsCalls;
    ZEL::ZELSequence<std::uint32_t> ids;
    for (std::uint32_t id : m_current) ids.push_back(id);
    return ids;
}

void FakeCmdProcessor::getCommand(ZEL::ZELSmartPointer<ICmdCommandInterface>& command,
                                  std::uint32_t id) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_getCommandRequests.push_back(id);
    const bool current = std::find(m_current.begin(), m_current.end(), id) != m_current.end();
    ICmdCommandInterface* found = nullptr;
    // An id must be both listed and in range: id 2 maps to m_commands[1], while 0 or an id beyond
    // the last command yields null even when listed.
    if (current && id >= 1 && id <= m_commands.size()) found = m_commands[id - 1].get();
    handOut(command, found);
}

void FakeCmdProcessor::addToGenerateList(ZEL::ZELResult_24_8& result, const Objects& objects) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_generateLists.push_back(objects);
    result.code = 0;
}

// The caller must hold m_lock, since this touches the shared lists without locking. With two
// commands stored the new id is 3.
FakeCommand& FakeCmdProcessor::makeCommand(const CmdInvocationContext& context,
                                           const Definition* definition) {
    const std::uint32_t id = static_cast<std::uint32_t>(m_commands.size() + 1);
    m_commands.push_back(std::make_unique<FakeCommand>(
        id, context, definition ? definition->defaults : CmdInvocationOptions{}));
    if (definition && definition->action) m_commands.back()->setAction(definition->action);
    m_current.push_back(id);
    return *m_commands.back();
}

}  // namespace testing
}  // namespace dromla
