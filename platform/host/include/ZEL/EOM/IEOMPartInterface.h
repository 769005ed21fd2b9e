// An engineering object that stands for a part.
#pragma once

#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

// A part object answers for its persistent object as every engineering object does; it is
// declared here again so that one host object may implement both interfaces with one operation.
class IEOMPartInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMPart)

    // A new reference to the part's persistent object, or null when it has none.
    virtual ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface>
    getPersistentObject() = 0;

protected:
    ~IEOMPartInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
