// The framework exception "ZEL.Services.TypeRegistry.TypeRegistryException".
#pragma once

#include <string>

#include "ZEL/ZELResult_24_8.h"

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

// Raised by host modules; the library only registers its creator. A copy shares the result's
// data (one more data reference); destruction drops it.
class DROMLA_API TypeRegistryException
    : public ZEL::detail::FrameworkUserException<TypeRegistryException> {
public:
    static constexpr const char* kTypeName = "ZEL.Services.TypeRegistry.TypeRegistryException";

    // `heap` is true only for objects made by the creator.
    explicit TypeRegistryException(bool heap = false) noexcept;
    // Copies the base (never a heap object), then `result`.
    TypeRegistryException(const TypeRegistryException& other);
    // Destroys `result`, then the base.
    ~TypeRegistryException() override;

    // The kernel's type code of the dotted type name; the caller holds its one reference.
    ZEL::ZELTypeCode_24_8 getTypeCode() const override;
    // A new heap copy with this one's data, owned by the caller.
    ZEL::ZELException_24* clone() const override;
    // Never returns: raises a copy as this type after the error policy; consumes a heap object.
    void throwit(const std::string& context) override;

    // Copies the base data, then `result`, from other (a TypeRegistryException).
    void copyData(const ZEL::ZELException_24& other) override;

    ZEL::ZELResult_24_8 result;
};

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
