// Order and equality of the host's 128-bit object ids, for ordered containers and searches.
#pragma once

#include "framework/DromlaExport.h"
#include "framework/zel/GUIDDATA.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Ids are ordered by `first`, then `second`, both as unsigned 64-bit numbers. No host call, no
// reference, nothing throws. The comparisons are inline: they are the hot path of id-keyed sets
// (the library emits and exports them as well).
class DROMLA_API GUIDCompare {
public:
    // No state: making or copying one touches nothing.
    GUIDCompare() noexcept = default;
    GUIDCompare(const GUIDCompare& other) noexcept = default;
    // Nothing to assign: the object is returned unchanged.
    DROMLA_INLINE_API GUIDCompare& operator=(const GUIDCompare& other) noexcept = default;
    DROMLA_INLINE_API GUIDCompare& operator=(GUIDCompare&& other) noexcept = default;

    // Whether a is before b in id order.
    DROMLA_INLINE_API bool lessThan(const ZEL::PersistenceFW::CAEData::GUIDDATA& a,
                                    const ZEL::PersistenceFW::CAEData::GUIDDATA& b) const noexcept {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    }
    // The same as `lessThan`, as the ordering argument of standard containers.
    DROMLA_INLINE_API bool operator()(
        const ZEL::PersistenceFW::CAEData::GUIDDATA& a,
        const ZEL::PersistenceFW::CAEData::GUIDDATA& b) const noexcept {
        return lessThan(a, b);
    }
    // Whether both words are equal.
    DROMLA_INLINE_API bool equal(const ZEL::PersistenceFW::CAEData::GUIDDATA& a,
                                 const ZEL::PersistenceFW::CAEData::GUIDDATA& b) const noexcept {
        return a.first == b.first && a.second == b.second;
    }
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
