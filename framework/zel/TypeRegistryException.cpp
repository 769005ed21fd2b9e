#include "framework/zel/TypeRegistryException.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

TypeRegistryException::TypeRegistryException(bool heap) noexcept : FrameworkUserException(heap) {}

TypeRegistryException::TypeRegistryException(const TypeRegistryException& other) = default;

TypeRegistryException::~TypeRegistryException() = default;

void TypeRegistryException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    const auto& typed = static_cast<const TypeRegistryException&>(other);
    result = typed.result;  // shares the data
}

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
