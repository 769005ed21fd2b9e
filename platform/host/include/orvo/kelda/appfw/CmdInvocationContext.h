// The host's name of a command: the plug-in that provides it and the command's own name.
#pragma once

#include <string>

#include "framework/zel/ZELIService.h"

namespace orvo {
namespace kelda {
namespace appfw {

// The provider comes first. Copies copy both names and add a reference to `service`.
struct CmdInvocationContext {
    std::string provider;
    std::string commandName;
    ZEL::ZELIService service;  // the host's; callers leave it null
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
