// A part of the host's model, as a persistent object.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IPartInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPart)

protected:
    ~IPartInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
