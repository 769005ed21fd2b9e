/*
 * Gives an exception that carries an 8-bit text its out-of-line members, leaving type code,
 * cloning and raising to the FrameworkUserException base.
 */
#include "framework/zel/TypeCodeException.h"

namespace ZEL {
namespace Framework {
namespace Reflection {

TypeCodeException::TypeCodeException(bool heap) noexcept : FrameworkUserException(heap) {}

TypeCodeException::TypeCodeException(const TypeCodeException& other) = default;

TypeCodeException::~TypeCodeException() = default;

ZEL::ZELTypeCode_24_8 TypeCodeException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* TypeCodeException::clone() const { return FrameworkUserException::clone(); }

void TypeCodeException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void TypeCodeException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    const auto& typed = static_cast<const TypeCodeException&>(other);
    // Copying an object onto itself skips only this assignment; the base copy above has already
    // run. The cast before it is unchecked, so other must be a TypeCodeException.
    if (&typed != this) text = typed.text;
}

}  // namespace Reflection
}  // namespace Framework
}  // namespace ZEL
