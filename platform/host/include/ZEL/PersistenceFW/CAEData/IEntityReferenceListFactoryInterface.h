// Makes the host's entity-reference lists.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IEntityReferenceListFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IEntityReferenceListFactory)

protected:
    ~IEntityReferenceListFactoryInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
