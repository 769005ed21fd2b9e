/*
 * Implements an exception layer that adds no data handling of its own: construction, copying and
 * copyData all defer to ZELException_24.
 */
#include "ZEL/ZELUserException_24.h"

namespace ZEL {

ZELUserException_24::ZELUserException_24(bool heap) noexcept : ZELException_24(heap) {}

ZELUserException_24::ZELUserException_24(const ZELUserException_24& other) = default;

ZELUserException_24::~ZELUserException_24() = default;

void ZELUserException_24::copyData(const ZELException_24& other) {
    ZELException_24::copyData(other);
}

}  // namespace ZEL
