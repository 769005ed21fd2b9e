// A predicate that matches one 128-bit object id, for searches such as std::find_if.
#pragma once

#include "framework/DromlaExport.h"
#include "framework/zel/GUIDDATA.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds the id to match by value; no host call, nothing throws. Copies copy the id.
class DROMLA_API GUIDEuqanPred {
public:
    // Matches `guid`.
    explicit GUIDEuqanPred(const ZEL::PersistenceFW::CAEData::GUIDDATA& guid) noexcept;
    // Copies the id.
    GUIDEuqanPred(const GUIDEuqanPred& other) noexcept = default;
    // Copies the id.
    DROMLA_INLINE_API GUIDEuqanPred& operator=(const GUIDEuqanPred& other) noexcept = default;
    DROMLA_INLINE_API GUIDEuqanPred& operator=(GUIDEuqanPred&& other) noexcept = default;

    // Whether x has both words equal to the stored id.
    bool operator()(const ZEL::PersistenceFW::CAEData::GUIDDATA& x) const noexcept;

private:
    ZEL::PersistenceFW::CAEData::GUIDDATA m_guid;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
