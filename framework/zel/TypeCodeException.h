// The framework exception "ZEL.Framework.Reflection.TypeCodeException".
#pragma once

#include <string>

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace Framework {
namespace Reflection {

// Raised by host modules; the library only registers its creator. A copy has its own `text`.
class DROMLA_API TypeCodeException : public ZEL::detail::FrameworkUserException<TypeCodeException> {
public:
    static constexpr const char* kTypeName = "ZEL.Framework.Reflection.TypeCodeException";

    // `heap` is true only for objects made by the creator.
    explicit TypeCodeException(bool heap = false) noexcept;
    // Copies the base (never a heap object), then `text`.
    TypeCodeException(const TypeCodeException& other);
    // Destroys `text`, then the base.
    ~TypeCodeException() override;

    // The kernel's type code of the dotted type name; the caller holds its one reference.
    ZEL::ZELTypeCode_24_8 getTypeCode() const override;
    // A new heap copy with this one's data, owned by the caller.
    ZEL::ZELException_24* clone() const override;
    // Never returns: raises a copy as this type after the error policy; consumes a heap object.
    void throwit(const std::string& context) override;

    // Copies the base data, then `text`, from other (a TypeCodeException).
    void copyData(const ZEL::ZELException_24& other) override;

    std::string text;
};

}  // namespace Reflection
}  // namespace Framework
}  // namespace ZEL
