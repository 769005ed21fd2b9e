// Opens and wraps the host's engineering objects.
#pragma once

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

// Both operations may throw when the host cannot do what is asked.
class IEOMObjectFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMObjectFactory)

    // Leaves in `object` a new reference to the engineering object with that id, or null.
    virtual void open(ZEL::ZELSmartPointer<IEOMObjectInterface>& object,
                      const ZEL::PersistenceFW::CAEData::GUIDDATA& id) = 0;
    // Leaves in `object` a new reference to the engineering object of that persistent object
    // (null passes), or null.
    virtual void wrap(
        ZEL::ZELSmartPointer<IEOMObjectInterface>& object,
        const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>&
            persistentObject) = 0;
    // The same for a persistent object held as a plain service handle (a container, say).
    virtual void wrap(ZEL::ZELSmartPointer<IEOMObjectInterface>& object,
                      const ZEL::ZELIService& persistentObject) = 0;

protected:
    ~IEOMObjectFactoryInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
