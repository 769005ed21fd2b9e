// The framework object that holds model work not yet completed.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZEL::ZELInterfaceIdEntry kIModelFlushTargetId{
    "orvo.kelda.appfw.IModelFlushTarget", 0xc8f35770e2ed326bULL, 0x95c345349f0936a0ULL};

class IModelFlushTarget : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kIModelFlushTargetId)

    // Completes the pending model work of this object.
    virtual void flushPending() = 0;

protected:
    ~IModelFlushTarget() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
