// The host's persistence framework: the current session.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IPFWInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPFW)

protected:
    ~IPFWInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
