// A fake host command processor: commands known by {provider, name}, their default options,
// the commands it made, and the list of current commands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "fakehost/FakeCommand.h"
#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"

namespace dromla {
namespace testing {

// Each createCommand of a known {provider, name} makes a new FakeCommand with the known default
// options, numbered from 1, and makes it current; an unknown one leaves the handle null. The
// commands live as long as the processor. Safe to use from several threads at once.
class FakeCmdProcessor : public FakeHostObject<orvo::kelda::appfw::ICmdProcessorInterface> {
public:
    using Objects = ZEL::EOM::IEOMObjectSequence;

    FakeCmdProcessor() : FakeHostObject("FakeCmdProcessor") {}

    // The processor knows the command from now on, with these default options (zero bytes if
    // none are given). Commands made from it afterwards get `action` (if any).
    void defineCommand(const std::string& provider, const std::string& name,
                       orvo::kelda::appfw::CmdInvocationOptions defaults = {},
                       FakeCommand::Action action = nullptr);
    // createCommand of that command runs `thrower` (expected to throw) instead of making one.
    void throwOnCreate(const std::string& provider, const std::string& name,
                       std::function<void()> thrower);
    // A new current command of that context, made as createCommand makes one (known or not).
    FakeCommand& addCurrentCommand(const std::string& provider, const std::string& name);
    // The command of that id is no longer current.
    void retire(std::uint32_t id);
    // getCommandIds lists `id` from now on although no command has it (getCommand answers null).
    void listIdWithoutCommand(std::uint32_t id);

    std::vector<orvo::kelda::appfw::CmdInvocationContext> createRequests() const;
    std::vector<orvo::kelda::appfw::CmdInvocationContext> defaultOptionsRequests() const;
    // Every command made, in order.
    std::vector<FakeCommand*> commands() const;
    // The last command made of that provider and name (null: none).
    FakeCommand* lastCommand(const std::string& provider, const std::string& name) const;
    int getCommandIdsCalls() const;
    std::vector<std::uint32_t> getCommandRequests() const;
    // The objects of every addToGenerateList call, in order (copies holding their own
    // references, until `forgetRecords`).
    std::vector<Objects> generateLists() const;
    // Drops what every command recorded (see FakeCommand::forgetRecords) and the objects of
    // addToGenerateList.
    void forgetRecords();

    void createCommand(ZEL::ZELSmartPointer<orvo::kelda::appfw::ICmdCommandInterface>& command,
                       const orvo::kelda::appfw::CmdInvocationContext& context) override;
    orvo::kelda::appfw::CmdInvocationOptions defaultOptions(
        const orvo::kelda::appfw::CmdInvocationContext& context) override;
    ZEL::ZELSequence<std::uint32_t> getCommandIds() override;
    void getCommand(ZEL::ZELSmartPointer<orvo::kelda::appfw::ICmdCommandInterface>& command,
                    std::uint32_t id) override;
    void addToGenerateList(ZEL::ZELResult_24_8& result, const Objects& objects) override;

private:
    using Key = std::pair<std::string, std::string>;
    struct Definition {
        orvo::kelda::appfw::CmdInvocationOptions defaults;
        FakeCommand::Action action;
        std::function<void()> thrower;
    };

    FakeCommand& makeCommand(const orvo::kelda::appfw::CmdInvocationContext& context,
                             const Definition* definition);

    mutable std::mutex m_lock;
    std::map<Key, Definition> m_definitions;
    std::vector<std::unique_ptr<FakeCommand>> m_commands;
    std::vector<std::uint32_t> m_current;  // ids listed, in order
    std::vector<orvo::kelda::appfw::CmdInvocationContext> m_createRequests;
    std::vector<orvo::kelda::appfw::CmdInvocationContext> m_defaultOptionsRequests;
    int m_getCommandIdsCalls = 0;
    std::vector<std::uint32_t> m_getCommandRequests;
    std::vector<Objects> m_generateLists;
};

}  // namespace testing
}  // namespace dromla
