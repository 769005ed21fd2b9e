/*
 * Gives an exception with one Unicode text of its own its out-of-line members: type code, cloning
 * and raising pass straight to the FrameworkUserException base, and copyData adds the text.
 */
#include "framework/zel/IncompatiblePathsException.h"

namespace ZEL {
namespace Util {
namespace SystemUtils {

IncompatiblePathsException::IncompatiblePathsException(bool heap) noexcept
    : FrameworkUserException(heap) {}

IncompatiblePathsException::IncompatiblePathsException(const IncompatiblePathsException& other) =
    default;

IncompatiblePathsException::~IncompatiblePathsException() = default;

ZEL::ZELTypeCode_24_8 IncompatiblePathsException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* IncompatiblePathsException::clone() const {
    return FrameworkUserException::clone();
}

void IncompatiblePathsException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void IncompatiblePathsException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    // The cast is unchecked: other must really be an IncompatiblePathsException, or reading its
    // text is undefined behaviour.
    const auto& typed = static_cast<const IncompatiblePathsException&>(other);
    text = typed.text;
}

}  // namespace SystemUtils
}  // namespace Util
}  // namespace ZEL
