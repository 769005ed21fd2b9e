// The kernel's access to services registered by interface type.
#pragma once

#include "ZEL/Framework/ZELServiceSlot.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Framework {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZELInterfaceIdEntry kZELIKernelAccessId{
    "ZEL.Framework.ZELIKernelAccess", 0x6742247c758f36f2ULL, 0xa02e4bc8125a06cbULL};

class ZELIKernelAccessInterface : public ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kZELIKernelAccessId)

    // Fills the handle behind `slot` with the service that implements the handle's interface
    // (by its key), or leaves it null.
    virtual void getServiceByType(ZELResult_24_8& result, const ZELServiceSlot& slot) = 0;

protected:
    ~ZELIKernelAccessInterface() = default;
};

}  // namespace Framework
}  // namespace ZEL
