// The framework exception "ZEL.Services.TypeRegistry.TypeRegistryException".
#pragma once

#include "ZEL/ZELResult_24_8.h"

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

// Raised by host modules; the library only registers its creator. Copies share nothing but a
// result's data.
class DROMLA_API TypeRegistryException : public ZEL::detail::FrameworkUserException<TypeRegistryException> {
public:
    static constexpr const char* kTypeName = "ZEL.Services.TypeRegistry.TypeRegistryException";

    // `heap` is true only for objects made by the creator.
    explicit TypeRegistryException(bool heap = false) noexcept;
    TypeRegistryException(const TypeRegistryException& other);
    ~TypeRegistryException() override;

    // Copies the base data, then `result`, from other (a TypeRegistryException).
    void copyData(const ZEL::ZELException_24& other) override;

    ZEL::ZELResult_24_8 result;
};

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
