#include "framework/zel/FileNoAccessException.h"

namespace ZEL {
namespace Util {
namespace SystemUtils {

FileNoAccessException::FileNoAccessException(bool heap) noexcept : FrameworkUserException(heap) {}

FileNoAccessException::FileNoAccessException(const FileNoAccessException& other) = default;

FileNoAccessException::~FileNoAccessException() = default;

void FileNoAccessException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    const auto& typed = static_cast<const FileNoAccessException&>(other);
    text = typed.text;
}

}  // namespace SystemUtils
}  // namespace Util
}  // namespace ZEL
