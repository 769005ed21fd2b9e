// Readable GoogleTest output for the host's 128-bit object ids.
#pragma once

#include <ostream>

#include "framework/zel/GUIDDATA.h"

namespace ZEL {
namespace PersistenceFW {
namespace CAEData {

// Prints {first, second} in hexadecimal.
inline void PrintTo(const GUIDDATA& id, std::ostream* out) {
    const auto flags = out->flags();
    *out << "{0x" << std::hex << id.first << ", 0x" << id.second << "}";
    out->flags(flags);
}

}  // namespace CAEData
}  // namespace PersistenceFW
}  // namespace ZEL
