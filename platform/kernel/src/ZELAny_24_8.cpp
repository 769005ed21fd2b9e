/*
 * Implements a variant as an owned stream plus a type code. A value is written by taking the
 * stream from `initializeStream`, filling it and sealing it with `setData`, which is also how the
 * number and flag constructors work. Nested variants pass through the marshaller's own nested
 * entries.
 */
#include "ZEL/ZELAny_24_8.h"

#include <memory>
#include <utility>

namespace ZEL {

ZELAny_24_8::ZELAny_24_8(std::int32_t value) {
    ZELMarshaller_24_8* stream = initializeStream();
    stream->writeInt32(value);
    setData(getTC_ZEL_ZELInt32_24_8(), stream);
}

ZELAny_24_8::ZELAny_24_8(bool value) {
    ZELMarshaller_24_8* stream = initializeStream();
    stream->writeBool(value);
    setData(getTC_ZEL_ZELBool_24_8(), stream);
}

// A variant copied while it is being written stays in the writing state, with its own copy of the
// partial stream.
ZELAny_24_8::ZELAny_24_8(const ZELAny_24_8& other)
    : m_marshaller(other.m_marshaller ? new ZELMarshaller_24_8(*other.m_marshaller) : nullptr),
      m_typeCode(other.m_typeCode),
      m_writing(other.m_writing) {}

ZELAny_24_8::ZELAny_24_8(ZELAny_24_8&& other) noexcept
    : m_marshaller(std::exchange(other.m_marshaller, nullptr)),
      m_typeCode(std::move(other.m_typeCode)),
      m_writing(std::exchange(other.m_writing, false)) {}

ZELAny_24_8& ZELAny_24_8::operator=(const ZELAny_24_8& other) {
    if (this != &other) {
        // The copy is made before the old value is dropped, so a failed allocation leaves this
        // variant unchanged.
        ZELAny_24_8 copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ZELAny_24_8& ZELAny_24_8::operator=(ZELAny_24_8&& other) noexcept {
    if (this != &other) {
        reset();
        m_marshaller = std::exchange(other.m_marshaller, nullptr);
        m_typeCode = std::move(other.m_typeCode);
        m_writing = std::exchange(other.m_writing, false);
    }
    return *this;
}

ZELAny_24_8::~ZELAny_24_8() { reset(); }

void ZELAny_24_8::reset() noexcept {
    delete m_marshaller;
    m_marshaller = nullptr;
    m_typeCode = ZELTypeCode_24_8();
    m_writing = false;
}

ZELMarshaller_24_8* ZELAny_24_8::initializeStream() {
    reset();
    m_marshaller = new ZELMarshaller_24_8;
    m_writing = true;
    return m_marshaller;
}

void ZELAny_24_8::setData(const ZELTypeCode_24_8& code, ZELMarshaller_24_8* stream) {
    // The variant's own stream is kept as it is; a foreign one is copied before the old stream is
    // deleted.
    if (stream != m_marshaller) {
        auto* copy = stream ? new ZELMarshaller_24_8(*stream) : nullptr;
        delete m_marshaller;
        m_marshaller = copy;
    }
    m_typeCode = code;
    m_writing = false;
}

void ZELAny_24_8::marshaller_insert(ZELMarshaller_24_8& out) const {
    // An unsealed variant goes out with a null code, so the reader gets the bytes but `hasValue`
    // stays false.
    out.writeNested(m_writing ? ZELTypeCode_24_8() : m_typeCode, m_marshaller);
}

void ZELAny_24_8::marshaller_extract(ZELMarshaller_24_8& in, unsigned char*& cursor) {
    ZELTypeCode_24_8 code;
    auto stream = std::make_unique<ZELMarshaller_24_8>();
    // Reads into locals first: a broken entry throws here, before `reset` has touched the old
    // value.
    const bool hadStream = in.readNested(cursor, code, *stream);
    reset();
    if (hadStream) m_marshaller = stream.release();
    m_typeCode = std::move(code);
}

}  // namespace ZEL
