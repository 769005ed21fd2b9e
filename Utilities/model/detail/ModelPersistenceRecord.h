// The payload of model persistence events: the model file path and whether the save is done.
#pragma once

#include <unicode/unistr.h>

#include "Utilities/model/detail/RecordWriter.h"
#include "ZEL/ZELAny_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

struct ModelPersistenceRecord {
    icu::UnicodeString path;
    bool flag = false;
};

// The record's type code, looked up on first use and kept until unload.
inline ZEL::ZELTypeCode_24_8 modelPersistenceRecordTypeCode() {
    return recordTypeCode<0x4a1d83e28b8d3cffULL, 0xa321a5212b78dcefULL>();
}

// Replaces what `any` held with the record: its type code, the path, the flag; sealed under
// the record's type code.
inline void writeModelPersistenceRecord(ZEL::ZELAny_24_8& any,
                                        const ModelPersistenceRecord& record) {
    writeRecord(any, modelPersistenceRecordTypeCode(), [&record](ZEL::ZELMarshaller_24_8& stream) {
        stream.writeUString(record.path);
        stream.writeBool(record.flag);
    });
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
