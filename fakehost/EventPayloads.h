// Readers of the payloads the library writes into host events: each checks the record's type
// code at the head of the stream and the code the variant is sealed under, reads every field in
// stream order and checks that nothing is left over. A payload of another form throws
// `std::runtime_error` (or the marshaller's own exception), which fails the test that reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELTypeCode_24_8.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELIServiceInterface.h"

namespace dromla {
namespace testing {

// The type codes of the records, looked up by their fixed ids.
ZEL::ZELTypeCode_24_8 modelPersistenceRecordCode();
ZEL::ZELTypeCode_24_8 nodeRecordCode();
ZEL::ZELTypeCode_24_8 nodeUpdateRecordCode();
ZEL::ZELTypeCode_24_8 nodeInsertRecordCode();
ZEL::ZELTypeCode_24_8 nodeRemoveRecordCode();
ZEL::ZELTypeCode_24_8 entityReferenceFormCode();
ZEL::ZELTypeCode_24_8 commandContextCode();

// One element of a parameter list inside a record: its name and its value, a copy of the nested
// variant (with references of its own).
struct DecodedParameter {
    std::string name;
    ZEL::ZELAny_24_8 value;
};

// Interface pointers below are borrowed from the decoded variant, which keeps its own references
// to them: they stay valid while that variant lives.
struct DecodedPersistenceRecord {
    icu::UnicodeString path;
    bool flag = false;
};

struct DecodedNodeRecord {
    ZEL::ZELIServiceInterface* entities = nullptr;
    std::vector<DecodedParameter> properties;
};

struct DecodedNodeUpdateRecord {
    ZEL::ZELIServiceInterface* nodes = nullptr;
    std::vector<DecodedParameter> attributes;
    ZEL::ZELIServiceInterface* attributeNodes = nullptr;
};

struct DecodedNodeInsertRecord {
    ZEL::PersistenceFW::CAEData::EntityReference node;
    std::vector<DecodedParameter> properties;
};

struct DecodedNodeRemoveRecord {
    std::uint32_t count = 0;
    std::vector<ZEL::ZELIServiceInterface*> entities;
    std::vector<DecodedParameter> properties;
    std::int64_t reserved = -1;
};

DecodedPersistenceRecord decodePersistenceRecord(const ZEL::ZELAny_24_8& payload);
// The node payload: the bare entity pointer sealed under the entity interface's code, with no
// record type code in the stream.
ZEL::ZELIServiceInterface* decodeNodePayload(const ZEL::ZELAny_24_8& payload);
DecodedNodeRecord decodeNodeRecord(const ZEL::ZELAny_24_8& payload);
DecodedNodeUpdateRecord decodeNodeUpdateRecord(const ZEL::ZELAny_24_8& payload);
DecodedNodeInsertRecord decodeNodeInsertRecord(const ZEL::ZELAny_24_8& payload);
DecodedNodeRemoveRecord decodeNodeRemoveRecord(const ZEL::ZELAny_24_8& payload);
// An entity reference sealed alone in the entity-reference form (the "parent" attribute value).
ZEL::PersistenceFW::CAEData::EntityReference decodeEntityReferenceValue(
    const ZEL::ZELAny_24_8& payload);
// The "commandContext" value: an int32 sealed under its own type id.
std::int32_t decodeCommandContext(const ZEL::ZELAny_24_8& value);

}  // namespace testing
}  // namespace dromla
