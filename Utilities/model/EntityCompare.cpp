#include "Utilities/model/EntityCompare.h"

#include <functional>
#include <tuple>

#include "Utilities/model/detail/EntityReferenceOf.h"
#include "framework/detail/EmitDefaultedAssignments.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IRootManagerInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Trivial, so inline; the library emits and exports it all the same.
DROMLA_EMIT(detail::CopyAssignment<EntityCompare>, kEmittedAssignments, {});

namespace {

using Reference = EntityCompare::Reference;

// The reference's own fields, for the comparisons made without adapter manager.
auto fieldsOf(const Reference& reference) {
    // The address goes in as an integer because `<` on unrelated pointers has no specified order.
    // The tuple compares left to right: with equal containers, words 1, 9, 0 come before 2, 0, 0.
    return std::make_tuple(
        reinterpret_cast<std::uintptr_t>(static_cast<const void*>(reference.container.ptr)),
        reference.w1, reference.w2, reference.w3);
}

std::int32_t fieldHash(const Reference& reference) {
    std::uint64_t hash = std::hash<const void*>()(reference.container.ptr);
    // Multiplying before the XOR makes position count: from a starting hash of 0, words 1, 0, 0
    // give 1000006000009 and words 0, 0, 1 give 1.
    for (std::uint32_t word : {reference.w1, reference.w2, reference.w3})
        hash = hash * 1000003u ^ word;
    // The upper half is folded in so that it still counts after the cut to 32 bits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

}  // namespace

ZEL::ZELSmartPointer<appfw::IInterfaceAdapterManagerInterface> EntityCompare::m_spAdpMgr;

EntityCompare::EntityCompare() {
    if (m_spAdpMgr) return;
    // The converting assignment casts and throws on refusal, leaving the handle empty.
    m_spAdpMgr = appfw::Corvelle::rootManager_;
}

bool EntityCompare::equals(const Reference& a, const Reference& b) const {
    return m_spAdpMgr ? m_spAdpMgr->equals(a, b) : fieldsOf(a) == fieldsOf(b);
}

bool EntityCompare::equals(const Entity& a, const Entity& b) const {
    return equals(getEntityReferenceSafe(a), getEntityReferenceSafe(b));
}

bool EntityCompare::lessThan(const Reference& a, const Reference& b) const {
    return m_spAdpMgr ? m_spAdpMgr->lessThan(a, b) : fieldsOf(a) < fieldsOf(b);
}

bool EntityCompare::lessThan(const Entity& a, const Entity& b) const {
    return lessThan(getEntityReferenceSafe(a), getEntityReferenceSafe(b));
}

std::int32_t EntityCompare::hashCode(const Reference& x) const {
    return m_spAdpMgr ? m_spAdpMgr->hashCode(x) : fieldHash(x);
}

std::int32_t EntityCompare::hashCode(const Entity& x) const {
    return hashCode(getEntityReferenceSafe(x));
}

EntityCompare::Entity EntityCompare::getByEntityReference(const Reference& reference) const {
    ZEL::ZELSmartPointer<appfw::IRootManagerInterface> rootManager = appfw::Corvelle::rootManager_;
    Entity entity;
    // The host writes into `entity`; if it writes nothing, the handle stays null and that is the
    // result.
    if (rootManager) rootManager->getEntity(entity, reference);
    return entity;
}

EntityCompare::Reference EntityCompare::getEntityReferenceSafe(const Entity& entity) const {
    return detail::entityReferenceOf(entity);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
