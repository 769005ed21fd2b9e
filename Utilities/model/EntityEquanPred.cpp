/*
 * Keeps the target both as an entity and as a reference, deriving the missing half at
 * construction, so that either kind of operand is compared with its own kind.
 */
#include "Utilities/model/EntityEquanPred.h"

#include <utility>

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

EntityEquanPred::EntityEquanPred(const Reference& reference)
    : EntityCompare(), m_entityRef(reference) {
    m_spEntity = getByEntityReference(reference);
}

EntityEquanPred::EntityEquanPred(const Entity& entity) : EntityCompare(), m_spEntity(entity) {
    m_entityRef = getEntityReferenceSafe(entity);
}

EntityEquanPred::EntityEquanPred(const EntityEquanPred& other) noexcept = default;

EntityEquanPred::EntityEquanPred(EntityEquanPred&& other) noexcept = default;

EntityEquanPred& EntityEquanPred::operator=(const EntityEquanPred& other) noexcept = default;

EntityEquanPred& EntityEquanPred::operator=(EntityEquanPred&& other) noexcept {
    // Exchanging the raw pointers touches no reference count; the entity held before now belongs
    // to `other`, which releases it later.
    std::swap(m_spEntity.ptr, other.m_spEntity.ptr);
    m_entityRef = other.m_entityRef;
    return *this;
}

bool EntityEquanPred::operator()(const Reference& x) const { return equals(m_entityRef, x); }

// Reads the held entity's reference anew on each call; `m_entityRef` is not used here.
bool EntityEquanPred::operator()(const Entity& x) const { return equals(m_spEntity, x); }

EntityEquanPred::~EntityEquanPred() = default;

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
