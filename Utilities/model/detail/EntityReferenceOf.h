// The one way the comparators read an entity's reference (internal to the library).
#pragma once

#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {
namespace detail {

// The entity's own reference (with a container reference of its own), or the empty reference
// for a null handle: a null container typed "ZEL.ZELIService" and three zeros.
inline ZEL::PersistenceFW::CAEData::EntityReference entityReferenceOf(
    const ZEL::ZELSmartPointer<appfw::IEntityInterface>& entity) {
    ZEL::PersistenceFW::CAEData::EntityReference reference;
    if (entity) entity->getEntityReference(reference);
    return reference;
}

}  // namespace detail
}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
