// The host's type registry: entity type names and numbers.
#pragma once

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/zel/ZELIServiceInterface.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

// The host fixes no identifier for this interface; the stand-in uses a name-based one.
inline constexpr ZELInterfaceIdEntry kITypeRegistryId{"ZEL.Services.TypeRegistry.ITypeRegistry",
                                                      0xb3cd3d73adb9307eULL, 0xa7330f5615e92d22ULL};

class ITypeRegistryInterface : public ZEL::ZELIServiceInterface {
public:
    ZEL_INTERFACE_TYPE(kITypeRegistryId)

    // Writes the name registered for the number (the registry's answer for an unknown one).
    virtual void getTypeName(icu::UnicodeString& name, std::uint32_t typeNumber) = 0;
    // The number registered for the name (the registry's answer for an unknown one).
    virtual std::uint32_t getTypeId(const icu::UnicodeString& name) = 0;

protected:
    ~ITypeRegistryInterface() = default;
};

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
