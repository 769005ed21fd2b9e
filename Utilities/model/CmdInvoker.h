// Runs one host command by name: on the calling thread, or handed to the host's work thread.
#pragma once

#include <string>

#include "Utilities/runtime/DataBunch.h"
#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/DromlaExport.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/CmdInvocationRequest.h"
#include "orvo/kelda/appfw/ICmdCommandInterface.h"
#include "orvo/kelda/appfw/IURCommandInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds the host command object that the host's command processor made (null when there is no
// processor, the processor knows no such command, or the two-flag constructor caught a framework
// user exception). Copies share the command object, so option changes are seen by every copy.
//
// Failure policy: without a command `invoke` and `invokeSync` answer 2147483647 with the text
// "Command not exist.", `invokeAsync` 2147483647 without texts; a command that fails answers its
// own code and texts. Host exceptions reach the caller, except framework user exceptions in the
// two-flag constructor; a GUI executive service without its interface raises
// `ZEL::ZELSystemException_24` from `invokeAsync`. The destructor never throws.
class DROMLA_API CmdInvoker {
public:
    // No command.
    CmdInvoker();
    // Shares the other's command (one more reference).
    CmdInvoker(const CmdInvoker& other);
    // Shares the other's command: the old one is released, the same one is left alone.
    CmdInvoker& operator=(const CmdInvoker& other);
    // Releases the command.
    ~CmdInvoker();

    // Makes the command `commandName` of `providerName` and gives it the processor's default
    // options. Exceptions of the processor reach the caller.
    CmdInvoker(const std::string& commandName, const std::string& providerName);
    // As above; the default options get byte 3 = first, byte 13 = 0 when first is true, byte 1 =
    // second. A `ZEL::ZELUserException_24` (or derived) while the command is made leaves no
    // command.
    CmdInvoker(const std::string& commandName, bool first, bool second,
               const std::string& providerName);
    // As the constructor with names; the default options get byte 3 = first, byte 1 = second,
    // byte 13 = third.
    CmdInvoker(const std::string& commandName, bool first, bool second, bool third,
               const std::string& providerName);

    // Runs the command on the calling thread: 0 without texts when it succeeded, else its result.
    ZEL::ZELResult_24_8 invoke(const orvo::kelda::appfw::CmdParameters& parameters);
    // Runs the command with the bunch's entries in ascending key order.
    ZEL::ZELResult_24_8 invoke(const DataBunch& parameters);
    // Sets option bytes 0 and 4 on the command (they stay so), then runs it as `invoke`.
    ZEL::ZELResult_24_8 invokeSync(const DataBunch& parameters);
    // Posts "ORVO.DromlaPlugin.WorkThreadCommandRequest" with the command object itself and the
    // parameters to the host GUI executive; 0 says only that it was handed over. No GUI
    // executive: nothing is posted, 2147483647.
    ZEL::ZELResult_24_8 invokeAsync(const DataBunch& parameters);

    // The command's output parameters (a later duplicate name wins); empty without a command.
    DataBunch getOutputParams();
    // The command's return value; an empty variant without a command.
    ZEL::ZELAny_24_8 getReturnValue() const;
    // A new reference to the command's undo/redo command; null without one.
    ZEL::ZELSmartPointer<orvo::kelda::appfw::IURCommandInterface> getURCommand();

    // The host's request record for `commandName` of "ORVO.DromlaPlugin" with a copy of the
    // parameters (sharing their storage) and the processor's default options; makes no command.
    // Without a processor: empty parameters and zeroed options.
    static orvo::kelda::appfw::CmdInvocationRequest getInvocationRequest(
        const std::string& commandName, const orvo::kelda::appfw::CmdParameters& parameters);

private:
    ZEL::ZELSmartPointer<orvo::kelda::appfw::ICmdCommandInterface> m_command;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
