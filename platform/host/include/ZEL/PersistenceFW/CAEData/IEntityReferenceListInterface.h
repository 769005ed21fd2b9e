// A changeable host reference list.
#pragma once

#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IEntityReferenceListInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IEntityReferenceList)

    // Adds a copy of the reference at the end (the list keeps a reference to its container).
    virtual void append(const EntityReference& reference) = 0;

protected:
    ~IEntityReferenceListInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
