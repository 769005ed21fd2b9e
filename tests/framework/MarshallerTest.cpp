/*
 * Writes values of each supported kind to a marshalling stream and reads them back, including
 * variants nested inside a stream. The stream keeps the data, while the reader keeps a cursor that
 * each read takes by reference and moves on, so values must be read in the order they were
 * written. Reference counts on a fake object show which streams and variants hold it. The failure
 * tests expect a system exception when a read meets the end or a value of another kind.
 */
#include "ZEL/ZELMarshaller_24_8.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "ZEL/ZELAny_24_8.h"
#include "ZEL/ZELSystemException_24.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using EntityFake = FakeHostObject<EntityProbeInterface>;

class MarshallerTest : public HostFixture {};

TEST_F(MarshallerTest, EveryWriteReadsBackEqualInOrder) {
    auto& object = make<EntityFake>();
    const icu::UnicodeString unicode(u"\u00c5ngstr\u00f6m \U0001F600");
    // The explicit length of 8 keeps the embedded null and the three letters after it. Built from
    // the pointer alone, the string would end after "with".
    const std::string text("with\0nul", 8);
    const ZEL::ZELTypeCode_24_8 code = ZEL::getCachedTypeCode_24_8("test.Marshaller.Code", false);

    ZEL::ZELMarshaller_24_8 stream;
    stream.writeTypeCode(code);
    stream.writeInterface(object.asService());
    stream.writeInterface(nullptr);
    // The extreme values would expose a lost sign or a value cut to fewer bits on the way through.
    stream.writeInt32(std::numeric_limits<std::int32_t>::min());
    stream.writeUInt32(std::numeric_limits<std::uint32_t>::max());
    stream.writeInt64(std::numeric_limits<std::int64_t>::min());
    stream.writeBool(true);
    stream.writeBool(false);
    stream.writeString(text);
    stream.writeString("");
    stream.writeUString(unicode);
    stream.writeUString(icu::UnicodeString());
    // Only the stream accounts for this reference: asService() adds none, and the null interface
    // written after the object has nothing to count.
    EXPECT_EQ(object.refCount(), 1) << "the stream holds its own reference";

    // One cursor serves all the reads below, so a read that consumed too much or too little would
    // upset the ones after it.
    unsigned char* cursor = stream.getReadPosition();
    EXPECT_TRUE(stream.readTypeCode(cursor).equals(code));
    EXPECT_EQ(stream.readInterface(cursor), object.asService());
    EXPECT_EQ(object.refCount(), 1) << "reads hand back borrowed pointers";
    EXPECT_EQ(stream.readInterface(cursor), nullptr);
    EXPECT_EQ(stream.readInt32(cursor), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(stream.readUInt32(cursor), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(stream.readInt64(cursor), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(stream.readBool(cursor));
    EXPECT_FALSE(stream.readBool(cursor));
    EXPECT_EQ(stream.readString(cursor), text);
    EXPECT_EQ(stream.readString(cursor), "");
    EXPECT_EQ(stream.readUString(cursor), unicode);
    EXPECT_EQ(stream.readUString(cursor), icu::UnicodeString());
    // Shows that the reads consumed exactly what was written, with nothing left over.
    EXPECT_TRUE(stream.atEnd(cursor));
}

TEST_F(MarshallerTest, ReadsOfOtherValuesSkipTypeCodesButTypeCodeReadsDoNot) {
    ZEL::ZELMarshaller_24_8 stream;
    stream.writeTypeCode(ZEL::getTC_ZEL_ZELString_24_8());
    stream.writeTypeCode(ZEL::getTC_ZEL_ZELUString_24_8());
    stream.writeString("after codes");
    stream.writeInt32(5);
    unsigned char* cursor = stream.getReadPosition();
    // The cursor stands at the first of two type codes, and the string read passes over both to
    // reach its value.
    EXPECT_EQ(stream.readString(cursor), "after codes");
    // The cursor now stands at the integer 5, and a type code read does not search past it for a
    // code.
    EXPECT_THROW(stream.readTypeCode(cursor), ZEL::ZELSystemException_24);
}

// One read operation with a label. The label names the case in failure output and also tells the
// test which value that read is entitled to find.
struct BadRead {
    const char* name;
    std::function<void(ZEL::ZELMarshaller_24_8&, unsigned char*&)> read;
};

TEST_F(MarshallerTest, ReadsPastTheEndOrOfTheWrongKindThrow) {
    const BadRead reads[] = {
        {"int32", [](auto& s, auto& c) { (void)s.readInt32(c); }},
        {"uint32", [](auto& s, auto& c) { (void)s.readUInt32(c); }},
        {"int64", [](auto& s, auto& c) { (void)s.readInt64(c); }},
        {"bool", [](auto& s, auto& c) { (void)s.readBool(c); }},
        {"string", [](auto& s, auto& c) { (void)s.readString(c); }},
        {"ustring", [](auto& s, auto& c) { (void)s.readUString(c); }},
        {"interface", [](auto& s, auto& c) { (void)s.readInterface(c); }},
        {"type code", [](auto& s, auto& c) { (void)s.readTypeCode(c); }},
        {"variant", [](auto& s, auto& c) { ZEL::ZELAny_24_8().marshaller_extract(s, c); }},
    };
    for (const BadRead& bad : reads) {
        SCOPED_TRACE(bad.name);
        // A stream nothing was written to has its end at the start position, so the first read
        // already runs out of data.
        ZEL::ZELMarshaller_24_8 empty;
        unsigned char* cursor = empty.getReadPosition();
        EXPECT_THROW(bad.read(empty, cursor), ZEL::ZELSystemException_24) << "past the end";

        ZEL::ZELMarshaller_24_8 stream;
        stream.writeBool(true);
        stream.writeString("x");
        // This cursor is moved past the boolean and then points at the string, giving each read a
        // second kind of value to meet.
        unsigned char* afterBool = stream.getReadPosition();
        (void)stream.readBool(afterBool);
        unsigned char* start = stream.getReadPosition();
        // A read is tried only where its kind does not match. "int32" must fail at both positions,
        // while "bool" is tried only at the string and "string" only at the boolean.
        if (std::string(bad.name) != "bool") {
            EXPECT_THROW(bad.read(stream, start), ZEL::ZELSystemException_24) << "wrong kind";
        }
        if (std::string(bad.name) != "string") {
            EXPECT_THROW(bad.read(stream, afterBool), ZEL::ZELSystemException_24) << "wrong kind";
        }
    }
}

TEST_F(MarshallerTest, ReadFailureIsASystemExceptionWithACodeAndText) {
    ZEL::ZELMarshaller_24_8 stream;
    unsigned char* cursor = stream.getReadPosition();
    // Caught by hand, since EXPECT_THROW would not give access to the exception object. Catching
    // the base type and casting down checks that callers who know only the base still receive the
    // full system exception.
    try {
        (void)stream.readUInt32(cursor);
        FAIL() << "no exception";
    } catch (const ZEL::ZELException_24& error) {
        const auto* system = dynamic_cast<const ZEL::ZELSystemException_24*>(&error);
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->getCode(), 0);
        EXPECT_FALSE(system->getText().empty());
    }
}

TEST_F(MarshallerTest, CopiesReferenceEveryObjectAndNestedVariantsComeBackWhole) {
    auto& object = make<EntityFake>();
    ZEL::ZELAny_24_8 inner;
    {
        // A variant is filled in two steps: values go into the stream it hands out, then setData()
        // gives that stream back together with a type code. The object's count is 1 from here on,
        // held by this inner stream.
        ZEL::ZELMarshaller_24_8* stream = inner.initializeStream();
        stream->writeInterface(object.asService());
        stream->writeString("inner");
        inner.setData(ZEL::getTC_ZEL_ZELString_24_8(), stream);
    }
    {
        ZEL::ZELMarshaller_24_8 outer;
        outer.writeInt32(1);
        inner.marshaller_insert(outer);
        // An empty variant is written between the two integers, so its reading must also leave the
        // cursor at the right place.
        ZEL::ZELAny_24_8().marshaller_insert(outer);
        outer.writeInt32(2);
        // Inserting the variant copied its contents: one reference belongs to the inner variant
        // and one to the outer stream.
        EXPECT_EQ(object.refCount(), 2);

        ZEL::ZELMarshaller_24_8 copy(outer);
        EXPECT_EQ(object.refCount(), 3);
        ZEL::ZELMarshaller_24_8 assigned;
        // The target first takes a reference of its own, making 4. The assignment must release
        // that one and add one for the copied content, so the count stays at 4; without the
        // release it would be 5.
        assigned.writeInterface(object.asService());
        assigned = copy;
        EXPECT_EQ(object.refCount(), 4);

        unsigned char* cursor = assigned.getReadPosition();
        EXPECT_EQ(assigned.readInt32(cursor), 1);
        ZEL::ZELAny_24_8 back;
        back.marshaller_extract(assigned, cursor);
        // The extracted variant holds its own reference beside those of inner, outer, copy and
        // assigned.
        EXPECT_EQ(object.refCount(), 5);
        // Starts with a value rather than empty, so that finding it empty later proves the
        // extraction replaced what was there.
        ZEL::ZELAny_24_8 empty(true);
        empty.marshaller_extract(assigned, cursor);
        // Reading 2 here shows that both nested variants were consumed to their exact end.
        EXPECT_EQ(assigned.readInt32(cursor), 2);
        EXPECT_TRUE(assigned.atEnd(cursor));

        EXPECT_FALSE(empty.hasValue()) << "an empty variant comes back empty";
        ASSERT_TRUE(back.hasValue());
        EXPECT_TRUE(back.typeCode().equals(inner.typeCode()));
        unsigned char* innerCursor = back.marshaller()->getReadPosition();
        EXPECT_EQ(back.marshaller()->readInterface(innerCursor), object.asService());
        EXPECT_EQ(back.marshaller()->readString(innerCursor), "inner");
    }
    // The streams and the extracted variant are gone with the block, leaving the inner variant's
    // reference alone.
    EXPECT_EQ(object.refCount(), 1);
}

TEST_F(MarshallerTest, VariantBeingWrittenHoldsNoReadableValue) {
    ZEL::ZELAny_24_8 any;
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeInt32(3);
    // Between initializeStream() and setData() the variant counts as being written, even though
    // the stream already contains a value.
    EXPECT_TRUE(any.isWriting());
    EXPECT_FALSE(any.hasValue());
    any.setData(ZEL::getTC_ZEL_ZELInt32_24_8(), stream);
    EXPECT_TRUE(any.hasValue());
    // Hands back the same stream with a null type code. The stream still has its integer, so it is
    // the code that decides whether the variant has a value.
    any.setData(ZEL::ZELTypeCode_24_8(), any.marshaller());
    EXPECT_FALSE(any.hasValue()) << "a null code leaves no readable value";
}

}  // namespace
}  // namespace testing
}  // namespace dromla
