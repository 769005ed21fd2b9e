// The host's entity list, made by the root manager.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace orvo {
namespace kelda {
namespace appfw {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZEL::ZELInterfaceIdEntry kIEntityListId{
    "orvo.kelda.appfw.IEntityList", 0xeec9ebbcd92535fdULL, 0xb815ad483bec8d9dULL};

class IEntityListInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kIEntityListId)

    // Fills `list` with the read-only list of the entities' references, in list order.
    virtual void getConstList(
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>&
            list) = 0;

protected:
    ~IEntityListInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
