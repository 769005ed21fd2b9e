// The dependency lists of an engineering object: the objects downstream of it (which depend on
// it) and the ids of its upstream and downstream objects.
#pragma once

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "framework/zel/GUIDDATA.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

// The host's sequence of object ids.
using GUIDSequence = ZEL::ZELSequence<ZEL::PersistenceFW::CAEData::GUIDDATA>;

// The add and remove operations answer whether the host changed anything; they may throw.
class IEOMDependenciesInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMDependencies)

    // Makes `object` depend on this one.
    virtual bool addDownstream(const ZEL::ZELSmartPointer<IEOMObjectInterface>& object) = 0;
    // Makes the objects with these ids depend on this one.
    virtual bool addDownstreamByGUID(const GUIDSequence& ids) = 0;
    // Ends the dependency of `object` on this one.
    virtual bool removeDownstream(const ZEL::ZELSmartPointer<IEOMObjectInterface>& object) = 0;
    // Ends the dependency of each listed object on this one.
    virtual bool removeDownstreamObjects(const IEOMObjectSequence& objects) = 0;
    // Ends the dependency of the objects with these ids on this one.
    virtual bool removeDownstreamByGUID(const GUIDSequence& ids) = 0;
    // The ids of the objects this one depends on.
    virtual GUIDSequence getUpstreamGUIDs() = 0;
    // The ids of the objects that depend on this one.
    virtual GUIDSequence getDownstreamGUIDs() = 0;

protected:
    ~IEOMDependenciesInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
