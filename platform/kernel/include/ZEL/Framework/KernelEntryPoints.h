// Entry points of the framework kernel: the service manager and the kernel access object.
#pragma once

#include "ZEL/Framework/ZELIKernelAccessInterface.h"
#include "ZEL/Framework/ZELIServiceManagerInterface.h"
#include "ZEL/ZELKernelExport.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

// A new reference to the installed service manager, or a null handle when there is none.
ZEL_KERNEL_API ZELSmartPointer<ZELIServiceManagerInterface> getServiceManagerInterface_24_8();
// A new reference to the installed kernel access object, or a null handle when there is none.
ZEL_KERNEL_API ZELSmartPointer<ZELIKernelAccessInterface> getKernelAccessInterface_24_8();

}  // namespace Framework
}  // namespace ZEL
