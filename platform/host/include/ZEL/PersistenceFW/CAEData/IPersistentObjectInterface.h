// A persistent object of the host's model: its 128-bit identity, owner, dependency support and
// entity reference.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// Each operation reports through `result`; a failed one leaves its out-parameter as it was.
class IPersistentObjectInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPersistentObject)

    // Writes the object's id to `guid`.
    virtual void getGUID(ZEL::ZELResult_24_8& result, GUIDDATA& guid) = 0;
    // Leaves in `owner` a new reference to the object that owns this one (its container), or
    // null.
    virtual void getOwner(ZEL::ZELResult_24_8& result,
                          ZEL::ZELSmartPointer<IPersistentObjectInterface>& owner) = 0;
    // Writes whether the object takes part in the dependency graph to `supported`.
    virtual void supportsDependencies(ZEL::ZELResult_24_8& result, bool& supported) = 0;
    // Writes the reference of the entity the object stands for to `reference`.
    virtual void getEntityReference(ZEL::ZELResult_24_8& result, EntityReference& reference) = 0;

protected:
    ~IPersistentObjectInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
