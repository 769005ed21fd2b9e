// Conversions between the host's entity collections: entity handles, references, reference
// lists, entity lists and entity-reference objects.
#pragma once

#include <cstdint>

#include "ZEL/PersistenceFW/CAEData/IEntityReferenceConstListInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceListInterface.h"
#include "framework/DromlaExport.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELSequence.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/IEntRefInterface.h"
#include "orvo/kelda/appfw/IEntities.h"
#include "orvo/kelda/appfw/IEntityListInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Every conversion makes a new result owned by the caller and leaves its argument alone; order
// and duplicates are kept, null elements and references that resolve to no entity are left out.
// Entities are found by `Corvelle::rootManager_`, lists made by `Corvelle::entRefListFactory_`.
//
// Failure policy: a missing host service gives an empty sequence or a null list handle; results
// of host calls are not examined (except where said). Exceptions of host calls reach the
// caller; the container form of `toEntRefList` raises `ZEL::ZELSystemException_24` when the
// host's list lacks the entity-reference-list interface.
class DROMLA_API EntConvert {
public:
    using ConstListHandle =
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;
    using ListHandle =
        ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListInterface>;
    using EntityListHandle = ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntityListInterface>;
    using Words = ZEL::ZELSequence<std::uint32_t>;

    // No state: making or copying one touches nothing.
    EntConvert() noexcept = default;
    EntConvert(const EntConvert& other) noexcept = default;
    // Nothing to assign: the object is returned unchanged.
    DROMLA_INLINE_API EntConvert& operator=(const EntConvert& other) noexcept = default;
    DROMLA_INLINE_API EntConvert& operator=(EntConvert&& other) noexcept = default;

    // The root manager's entity list of the list's entities (of none for a null list); null
    // without a root manager.
    EntityListHandle toEntList(const ConstListHandle& list) const;
    // The root manager's entity list of the entities the references resolve to.
    EntityListHandle toEntList(
        const ZEL::PersistenceFW::CAEData::EntityReferenceSequence& references) const;
    // The root manager's entity list of the entities; null without a root manager.
    EntityListHandle toEntList(const orvo::kelda::appfw::IEntities& entities) const;

    // A new host list holding copies of the references; null without a list factory.
    ListHandle toEntRefList(
        const ZEL::PersistenceFW::CAEData::EntityReferenceSequence& references) const;
    // A new host list holding the entities' own references; null without a list factory.
    ListHandle toEntRefList(const orvo::kelda::appfw::IEntities& entities) const;
    // A new host list holding one entity-reference object for the container's entity, carrying
    // `first` and `second` as the contents of `contentId`. Left empty for a null container, an
    // empty `first`, or a container whose persistent object names no entity; without an
    // object to list (no container factory) it stays empty too. Null without a list factory.
    ListHandle toEntRefList(const ZEL::ZELIService& container, std::uint32_t contentId,
                            const Words& first, const Words& second) const;

    // Copies of the list's references in list order; empty for a null list.
    ZEL::PersistenceFW::CAEData::EntityReferenceSequence toEntRefSeq(
        const ConstListHandle& list) const;
    // The entities' own references.
    ZEL::PersistenceFW::CAEData::EntityReferenceSequence toEntRefSeq(
        const orvo::kelda::appfw::IEntities& entities) const;

    // The entities the list's references resolve to; empty for a null list.
    orvo::kelda::appfw::IEntities toEntities(const ConstListHandle& list) const;
    // The entities the references resolve to (new references to them).
    orvo::kelda::appfw::IEntities toEntities(
        const ZEL::PersistenceFW::CAEData::EntityReferenceSequence& references) const;

    // The entities named by the object's contents: per content id in order, per item {container,
    // content id, first word, second word}; empty for a null object.
    orvo::kelda::appfw::IEntities toEntity(
        const ZEL::ZELSmartPointer<orvo::kelda::appfw::IEntRefInterface>& entRef) const;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
