// The process-wide counter that hands out increasing 32-bit numbers.
#pragma once

#include <cstdint>

#include "framework/DromlaExport.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// One object per process, reached through `instance`; its number is 1 when the library loads.
// Not guarded: callers use it from one thread at a time. Nothing throws.
class DROMLA_API EntityIDSet {
public:
    // The one object, made on first use and kept until the library unloads.
    static EntityIDSet& instance();

    // The next number; afterwards the counter is one more (4294967295 is followed by 0).
    std::uint32_t nextID() noexcept;
    // The next number becomes 1.
    void reset() noexcept;

    // Copies the other's next number.
    DROMLA_INLINE_API EntityIDSet& operator=(const EntityIDSet& other) noexcept = default;

protected:
    // The next number is 1.
    EntityIDSet() noexcept;
    EntityIDSet(const EntityIDSet& other) noexcept = default;
    // Does nothing.
    ~EntityIDSet() = default;

private:
    std::uint32_t m_nextId = 1;
};

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
