#include "Utilities/model/EntityHashCompare.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

EntityHashCompare& EntityHashCompare::operator=(const EntityHashCompare&) noexcept = default;
EntityHashCompare& EntityHashCompare::operator=(EntityHashCompare&&) noexcept = default;

namespace {

std::uint64_t signExtended(std::int32_t hash) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(hash));
}

}  // namespace

EntityHashCompare::EntityHashCompare() = default;

std::uint64_t EntityHashCompare::operator()(const Reference& x) const {
    return signExtended(hashCode(x));
}

std::uint64_t EntityHashCompare::operator()(const Entity& x) const {
    return signExtended(hashCode(x));
}

bool EntityHashCompare::operator()(const Reference& a, const Reference& b) const {
    return lessThan(a, b);
}

bool EntityHashCompare::operator()(const Entity& a, const Entity& b) const {
    return lessThan(a, b);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
