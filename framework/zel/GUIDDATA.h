// The host's 128-bit object identifier.
#pragma once

#include <cstdint>

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// Ordered by `first`, then `second`; an empty id is two zeros.
struct GUIDDATA {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
};

inline bool operator==(const GUIDDATA& a, const GUIDDATA& b) noexcept {
    return a.first == b.first && a.second == b.second;
}
inline bool operator!=(const GUIDDATA& a, const GUIDDATA& b) noexcept { return !(a == b); }
inline bool operator<(const GUIDDATA& a, const GUIDDATA& b) noexcept {
    return a.first < b.first || (a.first == b.first && a.second < b.second);
}

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
