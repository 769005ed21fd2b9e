// The host's trash bin of deleted entities.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace orvo {
namespace kelda {
namespace appfw {

class ZELITrashBinInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_ZELITrashBin)

protected:
    ~ZELITrashBinInterface() = default;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
