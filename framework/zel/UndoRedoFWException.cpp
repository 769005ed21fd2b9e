/*
 * Gives an exception that carries a kernel result, declared under orvo rather than ZEL, its
 * out-of-line members, which lean on the FrameworkUserException base except for copying the
 * result.
 */
#include "framework/zel/UndoRedoFWException.h"

namespace orvo {
namespace kelda {
namespace appfw {

UndoRedoFWException::UndoRedoFWException(bool heap) noexcept : FrameworkUserException(heap) {}

UndoRedoFWException::UndoRedoFWException(const UndoRedoFWException& other) = default;

UndoRedoFWException::~UndoRedoFWException() = default;

ZEL::ZELTypeCode_24_8 UndoRedoFWException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* UndoRedoFWException::clone() const { return FrameworkUserException::clone(); }

void UndoRedoFWException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void UndoRedoFWException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    // Unchecked cast: other must be an UndoRedoFWException, since the next line reads its result
    // member.
    const auto& typed = static_cast<const UndoRedoFWException&>(other);
    result = typed.result;  // shares the data
}

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
