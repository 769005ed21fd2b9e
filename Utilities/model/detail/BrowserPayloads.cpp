/*
 * Packs browser node records, entity pointers and command contexts into host variants. Each
 * function opens the variant's stream, writes the fields in a fixed order and seals the variant
 * with setData under a type code. The node records go through writeRecord, which also puts the
 * type code in front of the fields; the other functions drive the stream themselves and write
 * values without that step. A reader has to take the fields in the same order.
 */
#include "Utilities/model/detail/BrowserPayloads.h"

#include "Utilities/model/detail/RecordWriter.h"
#include "ZEL/ZELMarshaller_24_8.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

// These constants hold function addresses, not type codes: the code is obtained when a marshalling
// function calls through them. The pair of 64-bit arguments selects the instantiation, so a
// changed digit gives the record a different type.
constexpr auto nodeRecordTypeCode = &recordTypeCode<0x624236d5991433b5ULL, 0x9058f45bb1312b74ULL>;
constexpr auto nodeUpdateRecordTypeCode =
    &recordTypeCode<0x15378eb49a553f95ULL, 0x93b1653700b6739bULL>;
constexpr auto nodeInsertRecordTypeCode =
    &recordTypeCode<0x9e16b49d0b4f3b43ULL, 0x918401f85d6d2181ULL>;
constexpr auto nodeRemoveRecordTypeCode =
    &recordTypeCode<0x4e36e2872d3a346aULL, 0x8b6ca2445de32f87ULL>;
constexpr auto commandContextTypeCode =
    &recordTypeCode<0xa5df006d400e3609ULL, 0xa7a193f945de9ab3ULL>;

}  // namespace

void marshalEntityPointer(ZEL::ZELAny_24_8& any, appfw::IEntityInterface* node) {
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeInterface(node);
    any.setData(ZEL::interfaceTypeCode<appfw::IEntityInterface>(), stream);
}

void marshalNodeRecord(ZEL::ZELAny_24_8& any, const NodeRecord& record) {
    // The lambda may capture the record by reference because writeRecord runs it before returning.
    writeRecord(any, nodeRecordTypeCode(), [&record](ZEL::ZELMarshaller_24_8& stream) {
        stream.writeInterface(record.entities.ptr);
        appfw::writeCmdParameterList(stream, record.properties);
    });
}

void marshalNodeUpdateRecord(ZEL::ZELAny_24_8& any, const NodeUpdateRecord& record) {
    writeRecord(any, nodeUpdateRecordTypeCode(), [&record](ZEL::ZELMarshaller_24_8& stream) {
        stream.writeInterface(record.nodes.ptr);
        appfw::writeCmdParameterList(stream, record.attributes);
        // Written after the attribute list, not next to the other interface pointer; moving it
        // would change the layout.
        stream.writeInterface(record.attributeNodes.ptr);
    });
}

void marshalNodeInsertRecord(ZEL::ZELAny_24_8& any, const NodeInsertRecord& record) {
    writeRecord(any, nodeInsertRecordTypeCode(), [&record](ZEL::ZELMarshaller_24_8& stream) {
        ZEL::PersistenceFW::CAEData::writeEntityReference(stream, record.node);
        appfw::writeCmdParameterList(stream, record.properties);
    });
}

void marshalNodeRemoveRecord(ZEL::ZELAny_24_8& any, const NodeRemoveRecord& record) {
    writeRecord(any, nodeRemoveRecordTypeCode(), [&record](ZEL::ZELMarshaller_24_8& stream) {
        // The count goes first and has to match the number of pointers that follow, so null
        // entities are written too, not skipped. Two entities give 2, first pointer, second
        // pointer, then the properties and the 64-bit field.
        stream.writeUInt32(static_cast<std::uint32_t>(record.entities.size()));
        for (const auto& entity : record.entities) stream.writeInterface(entity.ptr);
        appfw::writeCmdParameterList(stream, record.properties);
        stream.writeInt64(record.reserved);
    });
}

void marshalFourFieldRecord(ZEL::ZELAny_24_8& any,
                            const ZEL::PersistenceFW::CAEData::EntityReference& reference) {
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    ZEL::PersistenceFW::CAEData::writeEntityReference(*stream, reference);
    any.setData(ZEL::PersistenceFW::CAEData::entityReferenceTypeCode(), stream);
}

ZEL::ZELAny_24_8 commandContextValue(std::int32_t context) {
    ZEL::ZELAny_24_8 any;
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeInt32(context);
    // Sealing comes after the write, because setData takes the stream with the finished content.
    any.setData(commandContextTypeCode(), stream);
    return any;
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
