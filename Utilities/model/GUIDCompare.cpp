#include "Utilities/model/GUIDCompare.h"

#include "framework/EmitInlineMembers.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using Comparison = bool (GUIDCompare::*)(const ZEL::PersistenceFW::CAEData::GUIDDATA&,
                                         const ZEL::PersistenceFW::CAEData::GUIDDATA&) const;

}  // namespace

// The comparisons and the trivial assignments stay inline for callers; the library emits and
// exports them all the same.
DROMLA_EMIT(Comparison, kEmittedComparisons[],
            {&GUIDCompare::lessThan, &GUIDCompare::operator(), &GUIDCompare::equal});
DROMLA_EMIT(detail::Assignments<GUIDCompare>, kEmittedAssignments, {});

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
