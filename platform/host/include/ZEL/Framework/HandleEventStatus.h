// The host's answer to whether a delivered event found anybody to handle it.
#pragma once

#include <cstdint>

namespace ZEL {
namespace Framework {

enum class HandleEventStatus : std::int32_t {
    NotHandled = 0,
    Handled = 1,
};

}  // namespace Framework
}  // namespace ZEL
