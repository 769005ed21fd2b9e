/*
 * Defines a file access exception whose type code, cloning and raising come from the
 * `FrameworkUserException` template. Its own part is `copyData`, which adds `text` to what the
 * base copies.
 */
#include "framework/zel/FileNoAccessException.h"

namespace ZEL {
namespace Util {
namespace SystemUtils {

FileNoAccessException::FileNoAccessException(bool heap) noexcept : FrameworkUserException(heap) {}

FileNoAccessException::FileNoAccessException(const FileNoAccessException& other) = default;

FileNoAccessException::~FileNoAccessException() = default;

ZEL::ZELTypeCode_24_8 FileNoAccessException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* FileNoAccessException::clone() const {
    return FrameworkUserException::clone();
}

void FileNoAccessException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void FileNoAccessException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    // Nothing checks the type of `other` here: passing an exception of a different type would be
    // undefined behaviour.
    const auto& typed = static_cast<const FileNoAccessException&>(other);
    text = typed.text;
}

}  // namespace SystemUtils
}  // namespace Util
}  // namespace ZEL
