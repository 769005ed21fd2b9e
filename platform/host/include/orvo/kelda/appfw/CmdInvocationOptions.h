// The host's invocation options of a command: 18 bytes whose meaning is the host's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvo {
namespace kelda {
namespace appfw {

// Copied whole; callers change single bytes by position and leave the others as the host gave them.
struct CmdInvocationOptions {
    static constexpr std::size_t kSize = 18;
    std::uint8_t bytes[kSize];
};

static_assert(sizeof(CmdInvocationOptions) == CmdInvocationOptions::kSize,
              "the host's options record is 18 bytes");

}  // namespace appfw
}  // namespace kelda
}  // namespace orvo
