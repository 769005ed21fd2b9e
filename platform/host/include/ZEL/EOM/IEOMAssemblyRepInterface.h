// An assembly representation of the engineering-object model: its children.
#pragma once

#include <utility>

#include "ZEL/EOM/IEOMObjectInterface.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace EOM {

// One child entry: the host's link object (not used by callers) and the child itself.
using EOMAssemblyChild = std::pair<ZEL::ZELIService, ZEL::ZELSmartPointer<IEOMObjectInterface>>;
using EOMAssemblyChildSequence = ZEL::ZELSequence<EOMAssemblyChild>;

class IEOMAssemblyRepInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMAssemblyRep)

    // Replaces `children` with the representation's children in the host's order, each entry
    // holding its own references.
    virtual void getChildren(EOMAssemblyChildSequence& children) = 0;

protected:
    ~IEOMAssemblyRepInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
