// The host's message severities.
#pragma once

#include <cstdint>

namespace orvo {
namespace kelda {
namespace appfw {

// Passed as a 32-bit value; the host knows values beyond these four.
enum Severity : std::int32_t {
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
