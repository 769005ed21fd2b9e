#include "Utilities/model/EntConvert.h"

#include "ZEL/EOM/IEOMObjectFactoryInterface.h"
#include "ZEL/PersistenceFW/CAEData/IEntityReferenceIteratorInterface.h"
#include "ZEL/PersistenceFW/CAEData/IPersistentObjectInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/detail/EmitDefaultedAssignments.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IEntRefListInterface.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

using appfw::Corvelle;
using appfw::IEntities;
using appfw::IEntityInterface;
using ZEL::PersistenceFW::CAEData::EntityReference;
using ZEL::PersistenceFW::CAEData::EntityReferenceSequence;
using EntityHandle = ZEL::ZELSmartPointer<IEntityInterface>;
using RootManagerHandle = ZEL::ZELSmartPointer<appfw::IRootManagerInterface>;

// A new, empty list from the factory; null without a factory or when it makes none.
EntConvert::ListHandle createList() {
    EntConvert::ListHandle list;
    const ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceListFactoryInterface>
        factory = Corvelle::entRefListFactory_;
    if (factory) factory->createList(list);
    return list;
}

// Appends the entity to `entities` when the root manager resolves the reference.
void appendEntityOf(appfw::IRootManagerInterface& rootManager, const EntityReference& reference,
                    IEntities& entities) {
    EntityHandle entity;
    rootManager.getEntity(entity, reference);
    // Unresolved references are dropped without a gap, so the entities can be fewer than the
    // references and their positions need not match.
    if (entity) entities.push_back(std::move(entity));
}

// The reference of the container's entity, as `toEntRefList` needs it: the reference of the
// entity its engineering object is, else of the entity its persistent object names. False when
// the persistent object names a reference that resolves to no entity (or there is no root
// manager to resolve it); an empty reference when the container is neither.
bool findContainerReference(const ZEL::ZELIService& container, EntityReference& reference) {
    const ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectFactoryInterface> eomFactory =
        Corvelle::eomObjectFactory_;
    if (eomFactory) {
        ZEL::ZELSmartPointer<ZEL::EOM::IEOMObjectInterface> object;
        // The engineering object is tried first; when it is an entity, its own reference is final
        // and the persistent object is not consulted.
        eomFactory->wrap(object, container);
        EntityHandle entity;
        // A soft cast: a null object or one that is no entity leaves `entity` null, and the search
        // continues with the persistent object.
        entity.castFrom(object.ptr, false);
        if (entity) {
            entity->getEntityReference(reference);
            return true;
        }
    }
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IPersistentObjectInterface> persistent;
    persistent.castFrom(container.ptr, false);
    // True here means "carry on", not "found": the caller proceeds with the reference still in its
    // default state.
    if (!persistent) return true;
    ZEL::ZELResult_24_8 result;
    persistent->getEntityReference(result, reference);
    // A failed result is treated like a container that names no reference. False is kept for a
    // reference that was named but could not be resolved.
    if (!result.isOk()) return true;
    const RootManagerHandle rootManager = Corvelle::rootManager_;
    if (!rootManager) return false;
    EntityHandle entity;
    rootManager->getEntity(entity, reference);
    if (!entity) return false;
    // Overwrites the named reference with the one the resolved entity reports about itself, so
    // later lookups use the entity's own form.
    entity->getEntityReference(reference);
    return true;
}

}  // namespace

DROMLA_EMIT(detail::Assignments<EntConvert>, kEmittedAssignments, {});

EntConvert::EntityListHandle EntConvert::toEntList(const ConstListHandle& list) const {
    // Going through entities means that references which resolve to nothing are missing from the
    // new list.
    return toEntList(toEntities(toEntRefSeq(list)));
}

EntConvert::EntityListHandle EntConvert::toEntList(
    const EntityReferenceSequence& references) const {
    return toEntList(toEntities(references));
}

EntConvert::EntityListHandle EntConvert::toEntList(const IEntities& entities) const {
    EntityListHandle list;
    // The list stays null without a root manager. With one, even an empty `entities` is passed on
    // to it.
    if (Corvelle::rootManager_) Corvelle::rootManager_->toEntityList(list, entities);
    return list;
}

EntConvert::ListHandle EntConvert::toEntRefList(const EntityReferenceSequence& references) const {
    ListHandle list = createList();
    if (!list) return list;
    // References are appended as they are, without resolving them, so this form works without a
    // root manager and keeps unresolvable ones.
    for (const EntityReference& reference : references) list->append(reference);
    return list;
}

EntConvert::ListHandle EntConvert::toEntRefList(const IEntities& entities) const {
    ListHandle list = createList();
    if (!list) return list;
    for (const EntityHandle& entity : entities) {
        // Null handles are skipped because the reference is asked of the entity itself.
        if (!entity) continue;
        EntityReference reference;
        entity->getEntityReference(reference);
        list->append(reference);
    }
    return list;
}

EntConvert::ListHandle EntConvert::toEntRefList(const ZEL::ZELIService& container,
                                                std::uint32_t contentId, const Words& first,
                                                const Words& second) const {
    ListHandle list = createList();
    // The list is created before the arguments are checked, so unusable arguments give an empty
    // list, and null is left to mean that no list could be made.
    if (!list || !container || first.empty()) return list;

    EntityReference reference;
    // A reference that was named but not resolved ends here with the empty list, before any entry
    // is made.
    if (!findContainerReference(container, reference)) return list;

    ZEL::ZELSmartPointer<appfw::IEntRefInterface> entry;
    ZEL::ZELSmartPointer<appfw::IEntRefListInterface> entRefs;
    entRefs = list;
    const bool found =
        entRefs->findEntRef(container, reference.w1, reference.w2, reference.w3, entry);
    // An entry is created only when the lookup finds none for the same container and the three
    // words. Without the factory `entry` stays null and the check below returns the list without
    // it.
    if (!found && Corvelle::entRefContainerFactory_)
        Corvelle::entRefContainerFactory_->createEntRef(entry, container, reference.w1,
                                                        reference.w2, reference.w3, true);
    if (!entry) return list;

    ZEL::ZELResult_24_8 result;  // not examined
    // The contents are set before the entry is added to the list below.
    entry->setContents(result, contentId, first, second);
    ZEL::ZELSmartPointer<appfw::IEntRefListInterface> addTo;
    addTo = list;
    addTo->addEntRef(entry);
    return list;
}

EntityReferenceSequence EntConvert::toEntRefSeq(const ConstListHandle& list) const {
    EntityReferenceSequence references;
    // Both this check and the one on the iterator give an empty sequence, so callers cannot tell a
    // null list from an empty one.
    if (!list) return references;
    ZEL::ZELSmartPointer<ZEL::PersistenceFW::CAEData::IEntityReferenceIteratorInterface> iterator;
    list->getIterator(iterator);
    if (!iterator) return references;
    // One object is reused for all steps; `push_back` copies it, so the next step does not alter
    // what was stored. Order and duplicates are kept.
    EntityReference reference;
    while (iterator->next(reference)) references.push_back(reference);
    return references;
}

EntityReferenceSequence EntConvert::toEntRefSeq(const IEntities& entities) const {
    EntityReferenceSequence references;
    for (const EntityHandle& entity : entities) {
        if (!entity) continue;
        // Declared inside the loop because it is moved from at the end of each round.
        EntityReference reference;
        entity->getEntityReference(reference);
        references.push_back(std::move(reference));
    }
    return references;
}

IEntities EntConvert::toEntities(const ConstListHandle& list) const {
    return toEntities(toEntRefSeq(list));
}

IEntities EntConvert::toEntities(const EntityReferenceSequence& references) const {
    IEntities entities;
    // The handle keeps the root manager referenced for the whole loop.
    const RootManagerHandle rootManager = Corvelle::rootManager_;
    if (!rootManager) return entities;
    for (const EntityReference& reference : references)
        appendEntityOf(*rootManager.get(), reference, entities);
    return entities;
}

IEntities EntConvert::toEntity(const ZEL::ZELSmartPointer<appfw::IEntRefInterface>& entRef) const {
    IEntities entities;
    if (!entRef) return entities;
    const RootManagerHandle rootManager = Corvelle::rootManager_;
    if (!rootManager) return entities;

    ZEL::ZELResult_24_8 result;  // results of these calls are not examined
    Words contentIds;
    entRef->getContentIds(result, contentIds);
    // Each content id is combined with each pair its iterator yields. Content id 5 with the pairs
    // (1, 2) and (3, 4) gives two references: w1 = 5, w2 = 1, w3 = 2, and w1 = 5, w2 = 3, w3 = 4.
    for (const std::uint32_t contentId : contentIds) {
        ZEL::ZELSmartPointer<appfw::IEntRefContentIteratorInterface> items;
        entRef->getContentIterator(result, contentId, items);
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        // A missing iterator just means no pairs for this content id; the loop goes on with the
        // next one.
        while (items && items->next(first, second)) {
            EntityReference reference;
            // Asked again for each pair because every round starts with a new reference, whose
            // container would otherwise stay unset.
            entRef->getContainer(result, reference.container);
            reference.w1 = contentId;
            reference.w2 = first;
            reference.w3 = second;
            // Pairs that resolve to no entity are left out, and pairs that resolve to the same
            // entity add it once each.
            appendEntityOf(*rootManager.get(), reference, entities);
        }
    }
    return entities;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
