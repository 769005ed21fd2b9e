#include "framework/zel/DependencyManagerException.h"

namespace ZEL {
namespace EOM {

DependencyManagerException::DependencyManagerException(bool heap) noexcept
    : FrameworkUserException(heap) {}

DependencyManagerException::DependencyManagerException(const DependencyManagerException& other) =
    default;

DependencyManagerException::~DependencyManagerException() = default;

void DependencyManagerException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    const auto& typed = static_cast<const DependencyManagerException&>(other);
    number = typed.number;
}

}  // namespace EOM
}  // namespace ZEL
