// The read-only view of a host reference list.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceIteratorInterface.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IEntityReferenceConstListInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IEntityReferenceConstList)

    // Fills `iterator` with a new iterator over the references, in list order.
    virtual void getIterator(ZEL::ZELSmartPointer<IEntityReferenceIteratorInterface>& iterator) = 0;

protected:
    ~IEntityReferenceConstListInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
