// The generic service handle: a handle on ZEL::ZELIServiceInterface, cast later by its user.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {

// Typed "ZEL.ZELIService"; every service getter hands one back.
using ZELIService = ZELSmartPointer<ZELIServiceInterface>;

}  // namespace ZEL
