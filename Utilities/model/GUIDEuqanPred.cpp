#include "Utilities/model/GUIDEuqanPred.h"

#include "Utilities/model/GUIDCompare.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

GUIDEuqanPred& GUIDEuqanPred::operator=(const GUIDEuqanPred&) noexcept = default;
GUIDEuqanPred& GUIDEuqanPred::operator=(GUIDEuqanPred&&) noexcept = default;

GUIDEuqanPred::GUIDEuqanPred(const ZEL::PersistenceFW::CAEData::GUIDDATA& guid) noexcept
    : m_guid(guid) {}

bool GUIDEuqanPred::operator()(const ZEL::PersistenceFW::CAEData::GUIDDATA& x) const noexcept {
    return GUIDCompare().equal(m_guid, x);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
