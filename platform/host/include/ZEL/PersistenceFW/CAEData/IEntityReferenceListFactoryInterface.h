// Makes the host's entity-reference lists.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IEntityReferenceListFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IEntityReferenceListFactory)

    // Fills `list` with a new, empty list (null when the host makes none).
    virtual void createList(ZEL::ZELSmartPointer<IEntityReferenceListInterface>& list) = 0;

protected:
    ~IEntityReferenceListFactoryInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
