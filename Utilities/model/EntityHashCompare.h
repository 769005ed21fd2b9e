// A hash and an order of host entities for hashed and ordered standard containers.
#pragma once

#include <cstdint>

#include "Utilities/model/EntityCompare.h"
#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The one-argument form is a hash, the two-argument form an order (not an equality: hashed
// containers need an equality of their own, such as `EntityCompare::equals`). Construction,
// references and failures as `EntityCompare`.
class DROMLA_API EntityHashCompare : public EntityCompare {
public:
    // Looks the adapter manager up as `EntityCompare` does (may throw).
    EntityHashCompare();
    // Copies do not look the manager up again.
    EntityHashCompare(const EntityHashCompare& other) noexcept = default;
    // Nothing of its own to assign: the object is returned unchanged.
    DROMLA_INLINE_API EntityHashCompare& operator=(const EntityHashCompare& other) noexcept =
        default;
    DROMLA_INLINE_API EntityHashCompare& operator=(EntityHashCompare&& other) noexcept = default;

    // `EntityCompare::hashCode` sign-extended to 64 bits (a hash of -1 sets every bit).
    std::uint64_t operator()(const Reference& x) const;
    std::uint64_t operator()(const Entity& x) const;
    // `EntityCompare::lessThan`: whether a is before b.
    bool operator()(const Reference& a, const Reference& b) const;
    bool operator()(const Entity& a, const Entity& b) const;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
