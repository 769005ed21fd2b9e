// Opens and wraps the host's engineering objects.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace EOM {

class IEOMObjectFactoryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(ZEL::InterfaceIds::ZEL_EOM_IEOMObjectFactory)

protected:
    ~IEOMObjectFactoryInterface() = default;
};

}  // namespace EOM
}  // namespace ZEL
