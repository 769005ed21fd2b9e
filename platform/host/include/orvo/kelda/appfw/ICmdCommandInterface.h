// A command object of the host's command processor: options, execution and what it leaves.
#pragma once

#include <cstdint>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/CmdInvocationContext.h"
#include "orvo/kelda/appfw/CmdInvocationOptions.h"
#include "orvo/kelda/appfw/IURCommandInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ICmdCommandInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ICmdCommand)

    // A copy of the command's current options.
    virtual CmdInvocationOptions getOptions() = 0;
    // Replaces the command's options.
    virtual void setOptions(const CmdInvocationOptions& options) = 0;
    // Runs the command on the calling thread with the parameters; `result` says how it went
    // (code 0: done; otherwise the command's failure code and texts).
    virtual void execute(ZEL::ZELResult_24_8& result, const CmdParameters& parameters) = 0;
    // What the last run left as output parameters (values with references of their own).
    virtual CmdParameters getOutputParameters() = 0;
    // What the last run left as its return value.
    virtual ZEL::ZELAny_24_8 getReturnValue() = 0;
    // Fills `command` with the command's undo/redo command (null when it has none). The two
    // further locations are the host's scratch space.
    virtual void getURCommand(ZEL::ZELSmartPointer<IURCommandInterface>& command,
                              std::int32_t* scratchFirst, std::int32_t* scratchSecond) = 0;
    // The context the command was made from.
    virtual CmdInvocationContext getInvocationContext() = 0;

protected:
    ~ICmdCommandInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
