// An engineering object that is an instance of another one (its definition).
#pragma once

#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace EOM {

class IEOMInstanceInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMInstance)

    // A new reference to the object the instance stands for, or null; the caller casts it.
    virtual ZEL::ZELIService getDefinition() = 0;

protected:
    ~IEOMInstanceInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
