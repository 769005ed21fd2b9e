// The host's request record of one command invocation: context, parameters and options.
#pragma once

#include "framework/zel/CmdParameters.h"
#include "orvo/kelda/appfw/CmdInvocationContext.h"
#include "orvo/kelda/appfw/CmdInvocationOptions.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Copies share the parameters' storage and add a reference to the context's service.
struct CmdInvocationRequest {
    CmdInvocationContext context;
    CmdParameters parameters;
    CmdInvocationOptions options;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
