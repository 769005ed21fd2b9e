#include "Utilities/model/GUIDCompare.h"

#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The trivial assignments stay inline for callers; the library emits and exports them all the
// same.
DROMLA_EMIT(detail::Assignments<GUIDCompare>, kEmittedAssignments, {});

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
