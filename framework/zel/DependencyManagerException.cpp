/*
 * Defines the exception's members outside the header, handing type code, cloning and raising to
 * the shared `FrameworkUserException` template. Only `copyData` adds work of its own, carrying
 * `number` along with the base data.
 */
#include "framework/zel/DependencyManagerException.h"

namespace ZEL {
namespace EOM {

DependencyManagerException::DependencyManagerException(bool heap) noexcept
    : FrameworkUserException(heap) {}

DependencyManagerException::DependencyManagerException(const DependencyManagerException& other) =
    default;

DependencyManagerException::~DependencyManagerException() = default;

ZEL::ZELTypeCode_24_8 DependencyManagerException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* DependencyManagerException::clone() const {
    return FrameworkUserException::clone();
}

void DependencyManagerException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void DependencyManagerException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    // The cast is unchecked, so `other` must really be a `DependencyManagerException`; `clone`
    // meets this by passing `*this`.
    const auto& typed = static_cast<const DependencyManagerException&>(other);
    number = typed.number;
}

}  // namespace EOM
}  // namespace ZEL
