// What a host (or a test) does to the kernel stand-in: install the objects behind its entry
// points and its error policy. Not part of the kernel surface that library code calls.
#pragma once

#include <functional>
#include <string>

#include "ZEL/Framework/KernelEntryPoints.h"
#include "ZEL/ZELException_24.h"
#include "ZEL/ZELKernelExport.h"

namespace ZEL {
namespace StandIn {

// Installs (or, with a null handle, removes) the service manager; the kernel keeps a reference.
ZEL_KERNEL_API void installServiceManager(
    const ZELSmartPointer<Framework::ZELIServiceManagerInterface>& manager);
// Installs (or, with a null handle, removes) the kernel access object; the kernel keeps a
// reference.
ZEL_KERNEL_API void installKernelAccess(
    const ZELSmartPointer<Framework::ZELIKernelAccessInterface>& access);

// Answers `applyErrorPolicy`; a non-zero code asks a raise to be suppressed.
using ErrorPolicy = std::function<ZELResult_24_8(const ZELException_24&, const std::string&)>;
// Installs a policy; an empty one restores the default (always code 0: raise).
ZEL_KERNEL_API void setErrorPolicy(ErrorPolicy policy);

}  // namespace StandIn
}  // namespace ZEL
