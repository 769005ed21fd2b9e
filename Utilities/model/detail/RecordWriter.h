// Host records in variants: the type code of a record type, and a record written into a variant
// (its type code, its fields, sealed under that code).
#pragma once

#include <cstdint>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELMarshaller_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"
#include "framework/zel/ZELTypeCodeCache.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

// The type code of the record type with the 128-bit id {First, Second}, looked up on first use
// and kept until unload.
template <std::uint64_t First, std::uint64_t Second>
ZEL::ZELTypeCode_24_8 recordTypeCode() {
    static ZEL::ZELTypeCodeCache cache(First, Second);
    return cache.get();
}

// Replaces what `any` held: the record's type code, then what `writeFields(stream)` writes, then
// the variant is sealed under the same code.
template <class WriteFields>
void writeRecord(ZEL::ZELAny_24_8& any, const ZEL::ZELTypeCode_24_8& code,
                 WriteFields&& writeFields) {
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeTypeCode(code);
    writeFields(*stream);
    any.setData(code, stream);
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
