// The host's dependency manager: generation of engineering objects.
#pragma once

#include "ZEL/EOM/IEOMObjectSequence.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace EOM {

class IEOMDependencyManagerInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMDependencyManager)

    // Generates the given objects, in the given order.
    virtual void bulkGenerate(const IEOMObjectSequence& objects) = 0;

protected:
    ~IEOMDependencyManagerInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
