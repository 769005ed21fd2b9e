/*
 * Implements an exception that adds a numeric code to the text and heap flag handled by its base
 * class. Throwing first asks the error policy, then throws by value, so a heap object is copied to
 * the stack and deleted before the throw.
 */
#include "ZEL/ZELSystemException_24.h"

#include <utility>

namespace ZEL {

ZELSystemException_24::ZELSystemException_24(std::int32_t code, std::string text, bool heap)
    : ZELException_24(heap), m_code(code) {
    setText(std::move(text));
}

ZELSystemException_24::ZELSystemException_24(const ZELSystemException_24& other) = default;

ZELSystemException_24::~ZELSystemException_24() = default;

ZELTypeCode_24_8 ZELSystemException_24::getTypeCode() const {
    return getCachedTypeCode_24_8("ZEL.ZELSystemException", false);
}

void ZELSystemException_24::throwit(const std::string& context) {
    if (!applyErrorPolicy(context).isOk()) return;
    if (!isHeapObject()) {
        setThrow();
        throw *this;
    }
    // The copy must come before the delete, because nothing of this object may be touched
    // afterwards.
    ZELSystemException_24 local(*this);
    delete this;
    local.setThrow();
    throw local;
}

ZELException_24* ZELSystemException_24::clone() const {
    auto* copy = new ZELSystemException_24(*this);
    copy->copyData(*this);
    return copy;
}

void ZELSystemException_24::copyData(const ZELException_24& other) {
    ZELException_24::copyData(other);
    // An exception of another kind has no code to give, so m_code then keeps its value.
    if (auto* system = dynamic_cast<const ZELSystemException_24*>(&other)) m_code = system->m_code;
}

}  // namespace ZEL
