// A predicate that matches one host entity, for searches such as std::find_if.
#pragma once

#include "Utilities/model/EntityCompare.h"
#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// Holds the entity to match (possibly null) and its reference, each with a reference of its
// own. Matching is `EntityCompare::equals`; construction looks the adapter manager up as
// `EntityCompare` does (and may throw as it does), copies do not.
class DROMLA_API EntityEquanPred : public EntityCompare {
public:
    // Matches that reference; the entity is the root manager's one for it (null when there is
    // no root manager or it has none).
    explicit EntityEquanPred(const Reference& reference);
    // Matches that entity (one more reference); its reference is read now (empty for null).
    explicit EntityEquanPred(const Entity& entity);
    // One more reference on the other's entity and its reference's container.
    EntityEquanPred(const EntityEquanPred& other) noexcept;
    // Takes the other's handles; the other is left with null ones.
    EntityEquanPred(EntityEquanPred&& other) noexcept;
    // Releases the held handles and references the other's (same objects: no change).
    EntityEquanPred& operator=(const EntityEquanPred& other) noexcept;
    // Exchanges the entities with the other and copies its reference.
    EntityEquanPred& operator=(EntityEquanPred&& other) noexcept;
    // Releases the held handles.
    ~EntityEquanPred();

    // Whether x names the held reference's entity.
    bool operator()(const Reference& x) const;
    // Whether x has the held entity's reference.
    bool operator()(const Entity& x) const;

private:
    Entity m_spEntity;
    Reference m_entityRef;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
