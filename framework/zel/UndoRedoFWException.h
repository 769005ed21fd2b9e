// The framework exception "orvo.kelda.appfw.UndoRedoFWException".
#pragma once

#include <string>

#include "ZEL/ZELResult_24_8.h"

#include "framework/DromlaExport.h"
#include "framework/zel/FrameworkUserException.h"

namespace orvo {
namespace kelda {
namespace appfw {

// Raised by host modules; the library only registers its creator. A copy shares the result's
// data (one more data reference); destruction drops it.
class DROMLA_API UndoRedoFWException
    : public ZEL::detail::FrameworkUserException<UndoRedoFWException> {
public:
    static constexpr const char* kTypeName = "orvo.kelda.appfw.UndoRedoFWException";

    // `heap` is true only for objects made by the creator.
    explicit UndoRedoFWException(bool heap = false) noexcept;
    // Copies the base (never a heap object), then `result`.
    UndoRedoFWException(const UndoRedoFWException& other);
    // Destroys `result`, then the base.
    ~UndoRedoFWException() override;

    // The kernel's type code of the dotted type name; the caller holds its one reference.
    ZEL::ZELTypeCode_24_8 getTypeCode() const override;
    // A new heap copy with this one's data, owned by the caller.
    ZEL::ZELException_24* clone() const override;
    // Never returns: raises a copy as this type after the error policy; consumes a heap object.
    void throwit(const std::string& context) override;

    // Copies the base data, then `result`, from other (a UndoRedoFWException).
    void copyData(const ZEL::ZELException_24& other) override;

    ZEL::ZELResult_24_8 result;
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
