// Registers a creator for each framework exception type while the library is loaded.

#include <iterator>

#include "framework/zel/DependencyManagerException.h"
#include "framework/zel/FileNoAccessException.h"
#include "framework/zel/IncompatiblePathsException.h"
#include "framework/zel/TypeCodeException.h"
#include "framework/zel/TypeRegistryException.h"
#include "framework/zel/UndoRedoFWException.h"

namespace ZEL {
namespace detail {
namespace {

// Pairs a type name with the function that makes an empty heap object of that type; both are
// needed again to unregister.
struct CreatorRegistration {
    const char* typeName;
    ZELException_24::Creator creator;
};

// Loading and unloading both walk this one table, so a type added here is registered and
// unregistered without further changes. Being `constexpr`, it is ready before any dynamic
// initialisation runs.
constexpr CreatorRegistration kRegistrations[] = {
    {EOM::DependencyManagerException::kTypeName, &EOM::DependencyManagerException::create},
    {Util::SystemUtils::FileNoAccessException::kTypeName,
     &Util::SystemUtils::FileNoAccessException::create},
    {Util::SystemUtils::IncompatiblePathsException::kTypeName,
     &Util::SystemUtils::IncompatiblePathsException::create},
    {Framework::Reflection::TypeCodeException::kTypeName,
     &Framework::Reflection::TypeCodeException::create},
    {Services::TypeRegistry::TypeRegistryException::kTypeName,
     &Services::TypeRegistry::TypeRegistryException::create},
    {orvo::kelda::appfw::UndoRedoFWException::kTypeName,
     &orvo::kelda::appfw::UndoRedoFWException::create},
};

// Registration at load, matching unregistration (newest first) at unload.
struct FrameworkExceptionCreators {
    FrameworkExceptionCreators() {
        for (const auto& registration : kRegistrations)
            ZELException_24::registerCreator(registration.typeName, registration.creator);
    }
    ~FrameworkExceptionCreators() {
        // Walking backwards undoes the registrations in reverse: `UndoRedoFWException`, last in
        // the table, goes first and `DependencyManagerException` goes last.
        for (auto it = std::rbegin(kRegistrations); it != std::rend(kRegistrations); ++it)
            ZELException_24::unregisterCreator(it->typeName, it->creator);
    }
};

// Nothing reads this object; its constructor and destructor do the work, so its lifetime is the
// span in which the creators stay registered.
const FrameworkExceptionCreators registerAtLoad;

}  // namespace
}  // namespace detail
}  // namespace ZEL
