/*
 * Gives an exception that carries a kernel result its out-of-line members; only copyData does work
 * of its own, the other overrides pass to the FrameworkUserException base.
 */
#include "framework/zel/TypeRegistryException.h"

namespace ZEL {
namespace Services {
namespace TypeRegistry {

TypeRegistryException::TypeRegistryException(bool heap) noexcept : FrameworkUserException(heap) {}

TypeRegistryException::TypeRegistryException(const TypeRegistryException& other) = default;

TypeRegistryException::~TypeRegistryException() = default;

ZEL::ZELTypeCode_24_8 TypeRegistryException::getTypeCode() const {
    return FrameworkUserException::getTypeCode();
}

ZEL::ZELException_24* TypeRegistryException::clone() const {
    return FrameworkUserException::clone();
}

void TypeRegistryException::throwit(const std::string& context) {
    FrameworkUserException::throwit(context);
}

void TypeRegistryException::copyData(const ZEL::ZELException_24& other) {
    ZELUserException_24::copyData(other);
    // The static cast does no check at run time, so a caller must pass a TypeRegistryException;
    // another type would be undefined behaviour.
    const auto& typed = static_cast<const TypeRegistryException&>(other);
    result = typed.result;  // shares the data
}

}  // namespace TypeRegistry
}  // namespace Services
}  // namespace ZEL
