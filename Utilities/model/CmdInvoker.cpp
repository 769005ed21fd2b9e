/*
 * Turns a command name and provider into a host command object, then runs it directly or posts it
 * to the host's GUI executive. The naming constructors go through makeCommand, which creates the
 * command, takes the processor's default options, adjusts a few bytes and stores them on the
 * command. The invoke overloads and invokeSync end in the overload taking CmdParameters, while
 * invokeAsync packs the command and its parameters into a request bunch. Output parameters, return
 * value and undo command are read from that same command object.
 */
#include "Utilities/model/CmdInvoker.h"

#include <cstring>

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/ZELUserException_24.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/ICmdProcessorInterface.h"
#include "orvo/kelda/appfw/ZELIGuiExecutiveInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using CommandHandle = ZEL::ZELSmartPointer<appfw::ICmdCommandInterface>;

const char* const kPluginName = "ORVO.DromlaPlugin";
const char* const kWorkThreadCommandRequest = ".WorkThreadCommandRequest";
const char* const kCommandNotExist = "Command not exist.";

// How a constructor changes the default options before handing them to the command.
enum class OptionFlags { None, Two, Three };

// The form decides which flags count: None ignores them, Two ignores third, and Three uses them
// all.
struct CommandRecipe {
    OptionFlags form;
    bool first;
    bool second;
    bool third;
};

void adjustOptions(appfw::CmdInvocationOptions& options, const CommandRecipe& recipe) {
    switch (recipe.form) {
        case OptionFlags::None:
            return;
        case OptionFlags::Two:
            options.bytes[3] = recipe.first;
            // Byte 13 is overwritten only when first is true; otherwise it keeps the processor's
            // default. Flags (true, false) give bytes 3, 13 and 1 the values 1, 0 and 0, while
            // (false, true) gives byte 3 = 0, byte 1 = 1 and leaves byte 13 alone.
            if (recipe.first) options.bytes[13] = 0;
            options.bytes[1] = recipe.second;
            return;
        case OptionFlags::Three:
            options.bytes[3] = recipe.first;
            options.bytes[1] = recipe.second;
            // Written unconditionally, unlike in the two-flag form, so (true, false, true) leaves
            // both byte 3 and byte 13 at 1.
            options.bytes[13] = recipe.third;
            return;
    }
}

// The command of that name and provider with its (adjusted) default options, or null.
CommandHandle makeCommand(const std::string& commandName, const std::string& providerName,
                          const CommandRecipe& recipe) {
    CommandHandle command;
    const appfw::CmdInvocationContext context{providerName, commandName, ZEL::ZELIService()};
    const ZEL::ZELSmartPointer<appfw::ICmdProcessorInterface> processor =
        appfw::Corvelle::commandProcessor_;
    if (!processor) return command;
    // Only the two-flag form turns a user exception into a null command. In the other forms it
    // leaves the constructor, so no CmdInvoker comes into being.
    if (recipe.form == OptionFlags::Two) {
        try {
            processor->createCommand(command, context);
        } catch (ZEL::ZELUserException_24&) {
            // Ensures a null result even if the handle was filled before the exception was thrown.
            command.reset();
        }
    } else {
        processor->createCommand(command, context);
    }
    if (!command) return command;
    // Starting from the full default record keeps the processor's values in the bytes that the
    // recipe does not touch.
    appfw::CmdInvocationOptions options = processor->defaultOptions(context);
    adjustOptions(options, recipe);
    command->setOptions(options);
    return command;
}

ZEL::ZELResult_24_8 commandNotExist() {
    ZEL::ZELResult_24_8 result(ZEL::ZELResult_24_8::kGenericFailure);
    result.addParam(kCommandNotExist);
    return result;
}

}  // namespace

CmdInvoker::CmdInvoker() = default;
CmdInvoker::CmdInvoker(const CmdInvoker& other) = default;
CmdInvoker& CmdInvoker::operator=(const CmdInvoker& other) = default;
CmdInvoker::~CmdInvoker() = default;

CmdInvoker::CmdInvoker(const std::string& commandName, const std::string& providerName)
    : m_command(makeCommand(commandName, providerName,
                            CommandRecipe{OptionFlags::None, false, false, false})) {}

CmdInvoker::CmdInvoker(const std::string& commandName, bool first, bool second,
                       const std::string& providerName)
    : m_command(makeCommand(commandName, providerName,
                            CommandRecipe{OptionFlags::Two, first, second, false})) {}

CmdInvoker::CmdInvoker(const std::string& commandName, bool first, bool second, bool third,
                       const std::string& providerName)
    : m_command(makeCommand(commandName, providerName,
                            CommandRecipe{OptionFlags::Three, first, second, third})) {}

ZEL::ZELResult_24_8 CmdInvoker::invoke(const appfw::CmdParameters& parameters) {
    if (!m_command) return commandNotExist();
    ZEL::ZELResult_24_8 result;
    m_command->execute(result, parameters);
    // A success is plain code 0, whatever texts the host attached.
    if (result.isOk()) return ZEL::ZELResult_24_8();
    return result;
}

ZEL::ZELResult_24_8 CmdInvoker::invoke(const DataBunch& parameters) {
    return invoke(parameters.toCmdParams());
}

ZEL::ZELResult_24_8 CmdInvoker::invokeSync(const DataBunch& parameters) {
    if (m_command) {
        // The current options are read back instead of the defaults, so the bytes chosen by the
        // constructor survive. Without a command this step is skipped and invoke reports the
        // failure.
        appfw::CmdInvocationOptions options = m_command->getOptions();
        options.bytes[0] = 1;
        options.bytes[4] = 1;
        m_command->setOptions(options);
    }
    return invoke(parameters);
}

ZEL::ZELResult_24_8 CmdInvoker::invokeAsync(const DataBunch& parameters) {
    if (!m_command) return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);
    DataBunch request;
    // The command handle and the parameters, wrapped as one variant, travel under these two keys;
    // whoever handles the request has to look them up by the same names.
    request.setData("command", m_command);
    request.setData("param", parameters.toZELAny());

    ZEL::ZELSmartPointer<appfw::ZELIGuiExecutiveInterface> gui;
    gui = ServiceHelper::getGuiExeutive();
    if (!gui) return ZEL::ZELResult_24_8(ZEL::ZELResult_24_8::kGenericFailure);
    ZEL::ZELAny_24_8 answer;  // dropped unread
    gui->executeRequest(answer, std::string(kPluginName) + kWorkThreadCommandRequest,
                        request.toZELAny());
    return ZEL::ZELResult_24_8();
}

DataBunch CmdInvoker::getOutputParams() {
    if (!m_command) return DataBunch();
    return DataBunch(m_command->getOutputParameters());
}

ZEL::ZELAny_24_8 CmdInvoker::getReturnValue() const {
    if (!m_command) return ZEL::ZELAny_24_8();
    return m_command->getReturnValue();
}

ZEL::ZELSmartPointer<appfw::IURCommandInterface> CmdInvoker::getURCommand() {
    ZEL::ZELSmartPointer<appfw::IURCommandInterface> undo;
    if (!m_command) return undo;
    // The host's scratch space: its content is the host's, but never left indeterminate.
    std::int32_t scratchFirst = 0;
    std::int32_t scratchSecond = 0;
    m_command->getURCommand(undo, &scratchFirst, &scratchSecond);
    return undo;
}

appfw::CmdInvocationRequest CmdInvoker::getInvocationRequest(
    const std::string& commandName, const appfw::CmdParameters& parameters) {
    appfw::CmdInvocationRequest request;
    request.context = appfw::CmdInvocationContext{kPluginName, commandName, ZEL::ZELIService()};
    // Zeroed up front because the return without a processor hands out this record with the
    // context filled in but no default options.
    std::memset(request.options.bytes, 0, sizeof(request.options.bytes));
    const ZEL::ZELSmartPointer<appfw::ICmdProcessorInterface> processor =
        appfw::Corvelle::commandProcessor_;
    if (!processor) return request;
    // The context must be complete before this call, since the defaults are looked up by its
    // provider and command name.
    request.options = processor->defaultOptions(request.context);
    request.parameters = parameters;
    return request;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
