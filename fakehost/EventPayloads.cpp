/*
 * Turns sealed variants back into plain values and throws as soon as the layout differs from the
 * expected one. Each decoder builds a PayloadReader, which checks the outer type code and takes
 * the stream with its start position. The reads then push one shared cursor forward, so they must
 * run in the order the fields were written. The record decoders go through readRecord, which also
 * expects the type code inside the stream; the others drive the reader themselves. Each ends with
 * expectEnd, so a surplus entry is an error too.
 */
#include "fakehost/EventPayloads.h"

#include <stdexcept>

#include "ZEL/ZELMarshaller_24_8.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELTypeCodeCache.h"
#include "orvo/kelda/appfw/IEntityInterface.h"

namespace dromla {
namespace testing {

namespace {

using ZEL::PersistenceFW::CAEData::EntityReference;

void check(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error("payload: " + what);
}

// A read position in a sealed payload, with the checks every reader shares.
class PayloadReader {
public:
    // An empty variant is rejected before its type code or stream is touched. `what` is kept as a
    // bare pointer for later messages, so it must outlive the reader; the callers pass string
    // literals. Stream and cursor are raw pointers obtained from the payload, which therefore has
    // to stay alive while the reader is in use.
    PayloadReader(const ZEL::ZELAny_24_8& payload, const ZEL::ZELTypeCode_24_8& sealedUnder,
                  const char* what)
        : m_what(what) {
        check(payload.hasValue(), std::string(what) + " holds no readable value");
        check(payload.typeCode().equals(sealedUnder),
              std::string(what) + " is sealed under another type code");
        m_stream = payload.marshaller();
        m_cursor = m_stream->getReadPosition();
    }

    // The next entry must be this type code.
    void expectTypeCode(const ZEL::ZELTypeCode_24_8& code, const char* field) {
        // The read moves the cursor behind the code, so the following read starts at the data it
        // announces.
        check(m_stream->readTypeCode(m_cursor).equals(code),
              std::string(m_what) + ": " + field + " has the wrong type code");
    }
    // True when the next entry is a type code (the cursor does not move).
    bool typeCodeAhead() {
        // The marshaller advances the pointer it is given, so the attempt runs on a copy and
        // m_cursor keeps its place.
        unsigned char* probe = m_cursor;
        try {
            m_stream->readTypeCode(probe);
            return true;
        } catch (...) {
            // Whatever the marshaller throws here counts as "no type code"; the error does not
            // reach the caller.
            return false;
        }
    }
    // Plain fields follow one another with no type code between them (the marshaller's reads
    // would skip one silently).
    ZEL::ZELIServiceInterface* interface() {
        return plain(&ZEL::ZELMarshaller_24_8::readInterface);
    }
    std::int32_t int32() { return plain(&ZEL::ZELMarshaller_24_8::readInt32); }
    std::uint32_t uint32() { return plain(&ZEL::ZELMarshaller_24_8::readUInt32); }
    std::int64_t int64() { return plain(&ZEL::ZELMarshaller_24_8::readInt64); }
    bool boolean() { return plain(&ZEL::ZELMarshaller_24_8::readBool); }
    icu::UnicodeString ustring() { return plain(&ZEL::ZELMarshaller_24_8::readUString); }
    // A parameter list in the command-parameters layout: count, then per element its element
    // type code, its name and its value.
    std::vector<DecodedParameter> parameters() {
        // The count is itself a plain field, so a type code in front of the list is refused. With
        // a count of 2 the loop reads code, name, value twice; with 0 it reads nothing more and
        // the list is empty.
        const std::uint32_t count = uint32();
        std::vector<DecodedParameter> list(count);
        for (DecodedParameter& parameter : list) {
            expectTypeCode(orvo::kelda::appfw::cmdParameterTypeCode(), "a parameter element");
            parameter.name = plain(&ZEL::ZELMarshaller_24_8::readString);
            // The nested variant extracts itself from the shared cursor and leaves it behind its
            // own data. It bypasses plain(), so a type code at this position is not refused.
            parameter.value.marshaller_extract(*m_stream, m_cursor);
        }
        return list;
    }
    // An entity reference written as a record with its own type code.
    EntityReference reference() {
        expectTypeCode(entityReferenceFormCode(), "the entity reference");
        return ZEL::PersistenceFW::CAEData::readEntityReference(*m_stream, m_cursor);
    }
    void expectEnd() {
        check(m_stream->atEnd(m_cursor), std::string(m_what) + " has entries left over");
    }

private:
    template <class T>
    T plain(T (ZEL::ZELMarshaller_24_8::*read)(unsigned char*&)) {
        // Looks ahead before each read, because the marshaller would step over a stray type code
        // and the layout error would go unnoticed. The member pointer picks the read, and its
        // return type fixes T.
        check(!typeCodeAhead(), std::string(m_what) + ": a type code stands before a field");
        return (m_stream->*read)(m_cursor);
    }

    const char* m_what;
    ZEL::ZELMarshaller_24_8* m_stream = nullptr;
    unsigned char* m_cursor = nullptr;
};

// The two 64-bit halves together form the id; the lookup delivers the code through its third
// argument.
ZEL::ZELTypeCode_24_8 codeOf(std::uint64_t first, std::uint64_t second) {
    ZEL::ZELTypeCode_24_8 code;
    ZEL::getCachedTypeCodeInit_24_8(first, second, code);
    return code;
}

}  // namespace

ZEL::ZELTypeCode_24_8 modelPersistenceRecordCode() {
    return codeOf(0x4a1d83e28b8d3cffULL, 0xa321a5212b78dcefULL);
}
ZEL::ZELTypeCode_24_8 nodeRecordCode() {
    return codeOf(0x624236d5991433b5ULL, 0x9058f45bb1312b74ULL);
}
ZEL::ZELTypeCode_24_8 nodeUpdateRecordCode() {
    return codeOf(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL);
}
ZEL::ZELTypeCode_24_8 nodeInsertRecordCode() {
    return codeOf(0x9e16b49d0b4f3b43ULL, 0x918401f85d6d2181ULL);
}
ZEL::ZELTypeCode_24_8 nodeRemoveRecordCode() {
    return codeOf(0x4e36e2872d3a346aULL, 0x8b6ca2445de32f87ULL);
}
ZEL::ZELTypeCode_24_8 entityReferenceFormCode() {
    return codeOf(0xcde6bd48aead3286ULL, 0x9e63981ff9afda25ULL);
}
ZEL::ZELTypeCode_24_8 commandContextCode() {
    return codeOf(0xa5df006d400e3609ULL, 0xa7a193f945de9ab3ULL);
}

namespace {

// Reads a record sealed under `code` whose stream starts with that code: `readFields` reads the
// fields, then nothing may be left.
template <class Record, class ReadFields>
Record readRecord(const ZEL::ZELAny_24_8& payload, const ZEL::ZELTypeCode_24_8& code,
                  const char* what, ReadFields&& readFields) {
    // The same code is tested twice: the constructor compares it with the variant's seal,
    // expectTypeCode with the first stream entry. Either mismatch throws before a field is read,
    // so a caller gets a complete record or an exception.
    PayloadReader reader(payload, code, what);
    reader.expectTypeCode(code, "the record");
    Record record;
    readFields(reader, record);
    reader.expectEnd();
    return record;
}

}  // namespace

DecodedPersistenceRecord decodePersistenceRecord(const ZEL::ZELAny_24_8& payload) {
    return readRecord<DecodedPersistenceRecord>(
        payload, modelPersistenceRecordCode(), "ModelPersistenceRecord",
        [](PayloadReader& reader, DecodedPersistenceRecord& record) {
            // The statements in these lambdas mirror the stream layout; swapping two of them would
            // read bytes as the wrong field.
            record.path = reader.ustring();
            record.flag = reader.boolean();
        });
}

ZEL::ZELIServiceInterface* decodeNodePayload(const ZEL::ZELAny_24_8& payload) {
    PayloadReader reader(payload, ZEL::interfaceTypeCode<orvo::kelda::appfw::IEntityInterface>(),
                         "node payload");
    // Nothing is expected ahead of the pointer: a payload that did start with a type code would
    // fail in plain(), which interface() uses.
    ZEL::ZELIServiceInterface* node = reader.interface();
    reader.expectEnd();
    return node;
}

DecodedNodeRecord decodeNodeRecord(const ZEL::ZELAny_24_8& payload) {
    return readRecord<DecodedNodeRecord>(payload, nodeRecordCode(), "NodeRecord",
                                         [](PayloadReader& reader, DecodedNodeRecord& record) {
                                             record.entities = reader.interface();
                                             record.properties = reader.parameters();
                                         });
}

DecodedNodeUpdateRecord decodeNodeUpdateRecord(const ZEL::ZELAny_24_8& payload) {
    return readRecord<DecodedNodeUpdateRecord>(
        payload, nodeUpdateRecordCode(), "NodeUpdateRecord",
        [](PayloadReader& reader, DecodedNodeUpdateRecord& record) {
            // The two interface pointers are not adjacent: the whole attribute list lies between
            // them and has to be consumed before the second can be read.
            record.nodes = reader.interface();
            record.attributes = reader.parameters();
            record.attributeNodes = reader.interface();
        });
}

DecodedNodeInsertRecord decodeNodeInsertRecord(const ZEL::ZELAny_24_8& payload) {
    return readRecord<DecodedNodeInsertRecord>(
        payload, nodeInsertRecordCode(), "NodeInsertRecord",
        [](PayloadReader& reader, DecodedNodeInsertRecord& record) {
            // Unlike the pointers in the other node records, the reference brings its own type
            // code, which reference() consumes directly after the record's.
            record.node = reader.reference();
            record.properties = reader.parameters();
        });
}

DecodedNodeRemoveRecord decodeNodeRemoveRecord(const ZEL::ZELAny_24_8& payload) {
    return readRecord<DecodedNodeRemoveRecord>(
        payload, nodeRemoveRecordCode(), "NodeRemoveRecord",
        [](PayloadReader& reader, DecodedNodeRemoveRecord& record) {
            // The count governs only the pointers: for 2, two interfaces follow directly, then the
            // parameter list with a count of its own, then the int64. For 0 the entity list stays
            // empty and the parameters come next.
            record.count = reader.uint32();
            for (std::uint32_t i = 0; i < record.count; ++i)
                record.entities.push_back(reader.interface());
            record.properties = reader.parameters();
            record.reserved = reader.int64();
        });
}

EntityReference decodeEntityReferenceValue(const ZEL::ZELAny_24_8& payload) {
    PayloadReader reader(payload, entityReferenceFormCode(), "entity-reference value");
    // reference() already checks and consumes the code at the head of the stream, so an
    // expectTypeCode before it would look for a second one and fail.
    EntityReference reference = reader.reference();
    reader.expectEnd();
    return reference;
}

std::int32_t decodeCommandContext(const ZEL::ZELAny_24_8& value) {
    PayloadReader reader(value, commandContextCode(), "commandContext");
    // The id appears only on the seal; the stream holds the bare int32, and a type code before it
    // would be refused.
    const std::int32_t context = reader.int32();
    reader.expectEnd();
    return context;
}

}  // namespace testing
}  // namespace dromla
