// Hands engineering objects to the host for regeneration.
#pragma once

#include "ZEL/EOM/IEOMObjectSequence.h"
#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Static operations only; nothing is reported. Handles taken on the way are released before
// they return. A missing host service makes them skip the host call silently.
class DROMLA_API GenerativeHelper {
public:
    // No data to set up or copy (the declared move assignment would otherwise forbid copies).
    GenerativeHelper() noexcept = default;
    GenerativeHelper(const GenerativeHelper& other) noexcept = default;
    // Only return the object: the class has no data.
    GenerativeHelper& operator=(const GenerativeHelper& other) noexcept;
    GenerativeHelper& operator=(GenerativeHelper&& other) noexcept;

    // Marks each non-null object for regeneration (once per occurrence), then queues the
    // caller's sequence unchanged with the host command processor. Nothing without processor or
    // for an empty sequence; host exceptions pass to the caller.
    static void addToGenerateList(const ZEL::EOM::IEOMObjectSequence& objects);
    // Keeps the first handle of each object id, skips null handles and objects whose
    // regeneration is suppressed, marks the rest and hands them, largest id first, in one call
    // to the host's dependency manager ("ZEL.EOM.EOMCore"). The manager is looked up even when
    // nothing is left to generate (not for an empty sequence); a service without the manager
    // interface makes it throw `ZEL::ZELSystemException_24` after the objects were marked.
    static void bulkGenerateObjects(const ZEL::EOM::IEOMObjectSequence& objects);
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
