// The framework exception "ZEL.EOM.DependencyManagerException".
#pragma once

#include <cstdint>
#include <string>

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace EOM {

// Raised by host modules; the library only registers its creator. A copy has its own `number`.
class DROMLA_API DependencyManagerException
    : public ZEL::detail::FrameworkUserException<DependencyManagerException> {
public:
    static constexpr const char* kTypeName = "ZEL.EOM.DependencyManagerException";

    // `heap` is true only for objects made by the creator.
    explicit DependencyManagerException(bool heap = false) noexcept;
    // Copies the base (never a heap object), then `number`.
    DependencyManagerException(const DependencyManagerException& other);
    // Destroys `number`, then the base.
    ~DependencyManagerException() override;

    // The kernel's type code of the dotted type name; the caller holds its one reference.
    ZEL::ZELTypeCode_24_8 getTypeCode() const override;
    // A new heap copy with this one's data, owned by the caller.
    ZEL::ZELException_24* clone() const override;
    // Never returns: raises a copy as this type after the error policy; consumes a heap object.
    void throwit(const std::string& context) override;

    // Copies the base data, then `number`, from other (a DependencyManagerException).
    void copyData(const ZEL::ZELException_24& other) override;

    std::int32_t number = 0;
};

}  // namespace EOM
}  // namespace ZEL
