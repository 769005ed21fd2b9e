// The host's trash bin of deleted entities.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITrashBinInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITrashBin)

    // Finally deletes the entities in the bin.
    virtual void purge(ZEL::ZELResult_24_8& result) = 0;

protected:
    ~ZELITrashBinInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
