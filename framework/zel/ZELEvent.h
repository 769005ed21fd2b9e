// The host's event record.
#pragma once

#include <cstdint>

#include "ZEL/ZELAny_24_8.h"

namespace ZEL {
namespace Framework {

// A default event has domain 0, event 0 and an empty variant.
struct ZELEvent {
    std::int64_t domainId = 0;
    std::int32_t eventId = 0;
    ZEL::ZELAny_24_8 data;
};

}  // namespace Framework
}  // namespace ZEL
