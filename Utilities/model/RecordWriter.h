// Writes a host record into a variant: its type code, its fields, sealed under that code.
#pragma once

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELMarshaller_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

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
