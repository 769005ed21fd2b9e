// Writing plain values and interface handles into variants, and reading them back.
#pragma once

#include <cstdint>
#include <string>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "framework/zel/ZELIService.h"
#include "framework/zel/ZELTypeCodeCache.h"

namespace ZEL {

// A variant holding an 8-bit text, under the kernel's string code.
inline ZELAny_24_8 makeStringAny(const std::string& text) {
    ZELAny_24_8 any;
    ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeString(text);
    any.setData(getTC_ZEL_ZELString_24_8(), stream);
    return any;
}

// A variant holding a Unicode text, under the kernel's Unicode string code.
inline ZELAny_24_8 makeUStringAny(const icu::UnicodeString& text) {
    ZELAny_24_8 any;
    ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeUString(text);
    any.setData(getTC_ZEL_ZELUString_24_8(), stream);
    return any;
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

// Reads what the matching maker wrote; false (and `out` unchanged) for another type.
inline bool readStringAny(const ZELAny_24_8& any, std::string& out) {
    if (!holdsType(any, getTC_ZEL_ZELString_24_8())) return false;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    out = any.marshaller()->readString(cursor);
    return true;
}

inline bool readUStringAny(const ZELAny_24_8& any, icu::UnicodeString& out) {
    if (!holdsType(any, getTC_ZEL_ZELUString_24_8())) return false;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    out = any.marshaller()->readUString(cursor);
    return true;
}

inline bool readInt32Any(const ZELAny_24_8& any, std::int32_t& out) {
    if (!holdsType(any, getTC_ZEL_ZELInt32_24_8())) return false;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    out = any.marshaller()->readInt32(cursor);
    return true;
}

inline bool readBoolAny(const ZELAny_24_8& any, bool& out) {
    if (!holdsType(any, getTC_ZEL_ZELBool_24_8())) return false;
    unsigned char* cursor = any.marshaller()->getReadPosition();
    out = any.marshaller()->readBool(cursor);
    return true;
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
