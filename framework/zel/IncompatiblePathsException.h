// The framework exception "ZEL.Util.SystemUtils.IncompatiblePathsException".
#pragma once

#include <string>

#include <unicode/unistr.h>

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace ZEL {
namespace Util {
namespace SystemUtils {

// Raised by host modules; the library only registers its creator. A copy has its own `text`.
class DROMLA_API IncompatiblePathsException
    : public ZEL::detail::FrameworkUserException<IncompatiblePathsException> {
public:
    static constexpr const char* kTypeName = "ZEL.Util.SystemUtils.IncompatiblePathsException";

    // `heap` is true only for objects made by the creator.
    explicit IncompatiblePathsException(bool heap = false) noexcept;
    // Copies the base (never a heap object), then `text`.
    IncompatiblePathsException(const IncompatiblePathsException& other);
    // Destroys `text`, then the base.
    ~IncompatiblePathsException() override;

    // The kernel's type code of the dotted type name; the caller holds its one reference.
    ZEL::ZELTypeCode_24_8 getTypeCode() const override;
    // A new heap copy with this one's data, owned by the caller.
    ZEL::ZELException_24* clone() const override;
    // Never returns: raises a copy as this type after the error policy; consumes a heap object.
    void throwit(const std::string& context) override;

    // Copies the base data, then `text`, from other (a IncompatiblePathsException).
    void copyData(const ZEL::ZELException_24& other) override;

    icu::UnicodeString text;
};

}  // namespace SystemUtils
}  // namespace Util
}  // namespace ZEL
