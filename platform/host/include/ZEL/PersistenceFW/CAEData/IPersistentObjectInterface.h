// A persistent object of the host's model: its 128-bit identity.
#pragma once

#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

class IPersistentObjectInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_PersistenceFW_CAEData_IPersistentObject)

    // Writes the object's id to `guid`; a failed result leaves it as it was.
    virtual void getGUID(ZEL::ZELResult_24_8& result, GUIDDATA& guid) = 0;

protected:
    ~IPersistentObjectInterface() = default;
};

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
