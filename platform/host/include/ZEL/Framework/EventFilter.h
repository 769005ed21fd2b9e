// The host's list of 32-bit event types a listener subscribes to.
#pragma once

#include <cstdint>

#include "framework/zel/ZELSequence.h"

namespace ZEL {
namespace Framework {

// An empty filter subscribes to no particular type: the host's meaning.
using EventFilter = ZEL::ZELSequence<std::int32_t>;

}  // namespace Framework
}  // namespace ZEL
