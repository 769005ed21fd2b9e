#include "Utilities/model/GUIDEuqanPred.h"

#include "Utilities/model/GUIDCompare.h"
#include "framework/detail/EmitDefaultedAssignments.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::Assignments<GUIDEuqanPred>, kEmittedAssignments, {});

GUIDEuqanPred::GUIDEuqanPred(const ZEL::PersistenceFW::CAEData::GUIDDATA& guid) noexcept
    : m_guid(guid) {}

bool GUIDEuqanPred::operator()(const ZEL::PersistenceFW::CAEData::GUIDDATA& x) const noexcept {
    return GUIDCompare().equal(m_guid, x);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
