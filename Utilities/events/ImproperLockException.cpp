#include "Utilities/events/ImproperLockException.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Out of line so that the type information lives in the library, once.
ImproperLockException::~ImproperLockException() = default;

const char* ImproperLockException::what() const noexcept {
    return "Improper lock: the owning thread tried to lock a non-recursive lock again";
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
