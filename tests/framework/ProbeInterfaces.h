// Interfaces without operations of their own, carrying real host records, for the value-type tests.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELInterfaceIds.h"

namespace dromla {
namespace testing {

// Seen by the handles as "orvo.kelda.appfw.IEntity".
class EntityProbeInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::orvo_kelda_appfw_IEntity)

protected:
    ~EntityProbeInterface() = default;
};

// Seen by the handles as "ZEL.EOM.IEOMObject".
class EomObjectProbeInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMObject)

protected:
    ~EomObjectProbeInterface() = default;
};

}  // namespace testing
}  // namespace dromla
