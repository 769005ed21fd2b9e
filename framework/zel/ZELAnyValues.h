// Writing plain values and interface handles into variants, and reading them back.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELTypeCodeCache.h"

namespace ZEL {

namespace detail {

// A variant holding one value written by `write`, sealed under `code`.
template <class T>
ZELAny_24_8 makeSingleValueAny(const ZELTypeCode_24_8& code, const T& value,
                               void (ZELMarshaller_24_8::*write)(const T&)) {
    ZELAny_24_8 any;
    ZELMarshaller_24_8* stream = any.initializeStream();
    (stream->*write)(value);
    any.setData(code, stream);
    return any;
}

}  // namespace detail

// A variant holding an 8-bit text, under the kernel's string code.
inline ZELAny_24_8 makeStringAny(const std::string& text) {
    return detail::makeSingleValueAny(getTC_ZEL_ZELString_24_8(), text,
                                      &ZELMarshaller_24_8::writeString);
}

// A variant holding a Unicode text, under the kernel's Unicode string code.
inline ZELAny_24_8 makeUStringAny(const icu::UnicodeString& text) {
    return detail::makeSingleValueAny(getTC_ZEL_ZELUString_24_8(), text,
                                      &ZELMarshaller_24_8::writeUString);
}

// A variant holding the object of `handle` (the variant takes a reference of its own), typed
// by the code of I's interface identifier.
template <class I>
ZELAny_24_8 makeInterfaceAny(const ZELSmartPointer<I>& handle) {
    ZELAny_24_8 any;
    ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeInterface(handle.ptr);
    any.setData(interfaceTypeCode<I>(), stream);
    return any;
}

// True when the variant holds a readable value of that type code.
inline bool holdsType(const ZELAny_24_8& any, const ZELTypeCode_24_8& code) {
    return any.hasValue() && any.typeCode().equals(code);
}

namespace detail {

// Reads the one value of a variant of type `code` with `read`; false (and `out` unchanged) for
// a variant of another type or without a readable value.
template <class T>
bool readSingleValueAny(const ZELAny_24_8& any, const ZELTypeCode_24_8& code, T& out,
                        T (ZELMarshaller_24_8::*read)(unsigned char*&)) {
    if (!holdsType(any, code)) return false;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    out = (any.marshaller()->*read)(cursor);
    return true;
}

}  // namespace detail

// Read what the matching maker (or the variant's own constructor) wrote; false (and `out`
// unchanged) for another type.
inline bool readStringAny(const ZELAny_24_8& any, std::string& out) {
    return detail::readSingleValueAny(any, getTC_ZEL_ZELString_24_8(), out,
                                      &ZELMarshaller_24_8::readString);
}

inline bool readUStringAny(const ZELAny_24_8& any, icu::UnicodeString& out) {
    return detail::readSingleValueAny(any, getTC_ZEL_ZELUString_24_8(), out,
                                      &ZELMarshaller_24_8::readUString);
}

inline bool readInt32Any(const ZELAny_24_8& any, std::int32_t& out) {
    return detail::readSingleValueAny(any, getTC_ZEL_ZELInt32_24_8(), out,
                                      &ZELMarshaller_24_8::readInt32);
}

inline bool readBoolAny(const ZELAny_24_8& any, bool& out) {
    return detail::readSingleValueAny(any, getTC_ZEL_ZELBool_24_8(), out,
                                      &ZELMarshaller_24_8::readBool);
}

// The object of a variant made by `makeInterfaceAny<I>`, as a ZELIService with a reference of
// its own; null for a variant of another type.
template <class I>
ZELIService readInterfaceAny(const ZELAny_24_8& any) {
    ZELIService service;
    if (!holdsType(any, interfaceTypeCode<I>())) return service;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    service.ptr = any.marshaller()->readInterface(cursor);
    if (service.ptr != nullptr) service.ptr->addRef();
    return service;
}

}  // namespace ZEL
