// The host's type registry: entity type names and numbers.
#pragma once

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZELInterfaceIdEntry kITypeRegistryId{
    "ZEL.Services.TypeRegistry.ITypeRegistry", 0xb3cd3d73adb9307eULL, 0xa7330f5615e92d22ULL};

class ITypeRegistryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kITypeRegistryId)

protected:
    ~ITypeRegistryInterface() = default;
};

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
