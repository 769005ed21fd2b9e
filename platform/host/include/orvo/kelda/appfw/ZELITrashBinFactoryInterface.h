// Hands out the host's trash bin.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITrashBinFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITrashBinFactory)

    // Fills `trashBin` with the trash bin (left null when there is none).
    virtual void getTrashBin(ZEL::ZELResult_24_8& result,
                             ZEL::ZELSmartPointer<ZELITrashBinInterface>& trashBin) = 0;

protected:
    ~ZELITrashBinFactoryInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
