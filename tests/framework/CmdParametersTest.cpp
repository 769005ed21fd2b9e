/*
 * Packs lists of named values into a variant with writeCmdParameters, unpacks them with
 * readCmdParameters and compares the two. The stream inside the variant holds a count, then for
 * each element a type code, a name and a value that brings its own type. Some tests walk that
 * stream by hand or build one that ends too early. Others watch what a round trip shares with the
 * rest of the process: references to an interface object, and the cached type codes with their
 * lookups.
 */
#include "framework/zel/CmdParameters.h"

#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "ZEL/StandIn/KernelProbe.h"
#include "ZEL/ZELSystemException_24.h"
#include "framework/zel/ZELAnyValues.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::appfw::CmdParameter;
using orvo::kelda::appfw::CmdParameters;
using EntityFake = FakeHostObject<EntityProbeInterface>;

// The two halves of the list's type code id, used to ask the kernel for its counters. The last
// test compares them with the code itself.
constexpr std::uint64_t kParametersFirst = 0x842f14211789310fULL;
constexpr std::uint64_t kParametersSecond = 0x8a6ccefe5e88ae62ULL;
// The same two halves for the type code written before each element.
constexpr std::uint64_t kElementFirst = 0xee56baa6e40d342fULL;
constexpr std::uint64_t kElementSecond = 0x9253c3a24fa6d0d6ULL;

// Gives a new variant that holds the list. Since an element's value is itself a variant, the
// result can go into another list, which is how nesting is built.
ZEL::ZELAny_24_8 parametersAny(const CmdParameters& parameters) {
    ZEL::ZELAny_24_8 any;
    orvo::kelda::appfw::writeCmdParameters(any, parameters);
    return any;
}

class CmdParametersTest : public HostFixture {};

TEST_F(CmdParametersTest, RoundTripGivesTheSameNamesAndValuesInTheSameOrder) {
    auto& object = make<EntityFake>();
    // The literal is split before the "e" because a hex escape takes in as many hex digits as
    // follow; unsplit, \x9F would swallow that letter.
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE6\x9D\xB1");
    CmdParameters nested;
    nested.push_back({"inner", ZEL::makeStringAny("deep")});

    CmdParameters parameters;
    parameters.push_back({"text", ZEL::makeStringAny("plain")});
    parameters.push_back({"unicode", ZEL::makeUStringAny(unicode)});
    parameters.push_back({"number", ZEL::ZELAny_24_8(std::int32_t{-42})});
    parameters.push_back({"flag", ZEL::ZELAny_24_8(true)});
    {
        // The handle ends with this block, so the object must then be kept by the variants alone.
        const ZEL::ZELSmartPointer<EntityProbeInterface> handle =
            object.handle<EntityProbeInterface>();
        parameters.push_back({"object", ZEL::makeInterfaceAny(handle)});
    }
    parameters.push_back({"nested", parametersAny(nested)});
    // The edge case: an empty name with a value that has no type. It must still take up a place in
    // the list, so that the sizes agree.
    parameters.push_back({"", ZEL::ZELAny_24_8()});

    const ZEL::ZELAny_24_8 any = parametersAny(parameters);
    CmdParameters back;
    ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(any, back));
    // Fatal, because the checks below index up to element 6.
    ASSERT_EQ(back.size(), parameters.size());
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].name, parameters[i].name);

    std::string text;
    EXPECT_TRUE(ZEL::readStringAny(back[0].value, text));
    EXPECT_EQ(text, "plain");
    icu::UnicodeString unicodeBack;
    EXPECT_TRUE(ZEL::readUStringAny(back[1].value, unicodeBack));
    EXPECT_EQ(unicodeBack, unicode);
    std::int32_t number = 0;
    EXPECT_TRUE(ZEL::readInt32Any(back[2].value, number));
    EXPECT_EQ(number, -42);
    bool flag = false;
    EXPECT_TRUE(ZEL::readBoolAny(back[3].value, flag));
    EXPECT_TRUE(flag);
    const ZEL::ZELIService service = ZEL::readInterfaceAny<EntityProbeInterface>(back[4].value);
    // Compares addresses: an interface value comes back as the same object, not as a copy of it.
    EXPECT_EQ(service.ptr, object.asService());
    CmdParameters nestedBack;
    // The inner list is read by the same function as the outer one, with no special case for
    // nesting.
    ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(back[5].value, nestedBack));
    ASSERT_EQ(nestedBack.size(), 1u);
    EXPECT_EQ(nestedBack[0].name, "inner");
    EXPECT_TRUE(ZEL::readStringAny(nestedBack[0].value, text));
    EXPECT_EQ(text, "deep");
    EXPECT_FALSE(back[6].value.hasValue()) << "an empty value stays empty";
}

TEST_F(CmdParametersTest, EmptyParametersWriteOnlyTheCountZero) {
    const ZEL::ZELAny_24_8 any = parametersAny(CmdParameters());
    ASSERT_TRUE(any.hasValue());
    EXPECT_TRUE(any.typeCode().equals(orvo::kelda::appfw::cmdParametersTypeCode()));
    ZEL::ZELMarshaller_24_8& stream = *any.marshaller();
    // Reading moves the cursor passed in. The failing read gets a copy, so `cursor` still points
    // at the start for the count.
    unsigned char* cursor = stream.getReadPosition();
    unsigned char* probe = cursor;  // a count read would skip a type code: nothing may precede it
    EXPECT_THROW(stream.readTypeCode(probe), ZEL::ZELSystemException_24);
    EXPECT_EQ(stream.readUInt32(cursor), 0u);
    EXPECT_TRUE(stream.atEnd(cursor)) << "nothing follows the count";

    CmdParameters back;
    // Puts something in the target first, to show that a successful read replaces the old contents
    // even when the list read is empty.
    back.push_back({"stale", ZEL::ZELAny_24_8(true)});
    ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(any, back));
    EXPECT_TRUE(back.empty());
}

TEST_F(CmdParametersTest, EachElementIsWrittenAsItsTypeCodeNameAndValue) {
    CmdParameters parameters;
    parameters.push_back({"first", ZEL::ZELAny_24_8(std::int32_t{1})});
    parameters.push_back({"second", ZEL::makeStringAny("two")});
    const ZEL::ZELAny_24_8 any = parametersAny(parameters);

    ZEL::ZELMarshaller_24_8& stream = *any.marshaller();
    unsigned char* cursor = stream.getReadPosition();
    unsigned char* probe = cursor;  // a count read would skip a type code: nothing may precede it
    EXPECT_THROW(stream.readTypeCode(probe), ZEL::ZELSystemException_24);
    EXPECT_EQ(stream.readUInt32(cursor), 2u);
    const char* names[] = {"first", "second"};
    // The order of the reads is the format being tested. Each one starts where the last stopped,
    // so a field written out of place makes the following reads fail.
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(stream.readTypeCode(cursor).equals(orvo::kelda::appfw::cmdParameterTypeCode()));
        EXPECT_EQ(stream.readString(cursor), names[i]);
        ZEL::ZELAny_24_8 value;
        // Takes the value's type from the stream as well, so an integer and then a string are read
        // by the same call.
        value.marshaller_extract(stream, cursor);
        EXPECT_TRUE(value.typeCode().equals(parameters[i].value.typeCode()));
    }
    EXPECT_TRUE(stream.atEnd(cursor));
}

TEST_F(CmdParametersTest, VariantsOfAnotherTypeReadNothing) {
    CmdParameters target;
    target.push_back({"kept", ZEL::ZELAny_24_8(true)});

    // Has a stream with a count of 0, but setData was never called to give it a type.
    ZEL::ZELAny_24_8 beingWritten;
    beingWritten.initializeStream()->writeUInt32(0);
    // Here setData was called, but with an empty type code.
    ZEL::ZELAny_24_8 untyped;
    untyped.setData(ZEL::ZELTypeCode_24_8(), untyped.initializeStream());
    // Recognition must rest on the type code, not on the bytes: the integer 0 could otherwise pass
    // for a list with a count of zero.
    const ZEL::ZELAny_24_8 others[] = {ZEL::ZELAny_24_8(), ZEL::makeStringAny("text"),
                                       ZEL::ZELAny_24_8(std::int32_t{0}), beingWritten, untyped};
    for (const ZEL::ZELAny_24_8& other : others) {
        // A refusal must leave the target as it was, unlike a successful read, which clears it.
        EXPECT_FALSE(orvo::kelda::appfw::readCmdParameters(other, target));
        ASSERT_EQ(target.size(), 1u);
        EXPECT_EQ(target[0].name, "kept");
    }
}

// A parameter-list variant whose stream states `count` elements but holds only one.
ZEL::ZELAny_24_8 shortParametersAny(std::uint32_t count,
                                    const ZEL::ZELSmartPointer<EntityProbeInterface>& object) {
    // An interface value is used so that a partly read element that is not released shows up in
    // the object's reference count.
    const ZEL::ZELAny_24_8 value = ZEL::makeInterfaceAny(object);
    ZEL::ZELAny_24_8 any;
    ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
    stream->writeUInt32(count);
    stream->writeTypeCode(orvo::kelda::appfw::cmdParameterTypeCode());
    stream->writeString("only");
    value.marshaller_insert(*stream);
    // The type is set once the stream is filled. Without it the reader would refuse the variant
    // before reaching the short stream.
    any.setData(orvo::kelda::appfw::cmdParametersTypeCode(), stream);
    return any;
}

class CmdParametersCountTest : public HostFixture,
                               public ::testing::WithParamInterface<std::uint32_t> {};

// With a count of 2, the first element is read and the second runs into the end. The two larger
// counts would ask for an enormous amount of memory if the reader reserved space by the stated
// count before reading.
TEST_P(CmdParametersCountTest, ACountBeyondTheStreamFailsAtItsEndWithoutAllocatingForIt) {
    auto& object = make<EntityFake>();
    {
        const ZEL::ZELAny_24_8 any =
            shortParametersAny(GetParam(), object.handle<EntityProbeInterface>());
        CmdParameters back;
        EXPECT_ZEL_SYSTEM_EXCEPTION(orvo::kelda::appfw::readCmdParameters(any, back), 2010100001,
                                    "ZELMarshaller: read past the end");
        ASSERT_EQ(back.size(), 1u) << "only what was read is kept";
        EXPECT_EQ(back[0].name, "only");
    }
    // The variant and the partial list are both gone here, so the failed read has left no
    // reference behind.
    EXPECT_EQ(object.refCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, CmdParametersCountTest,
                         ::testing::Values(2u, 100000000u, 0xFFFFFFFFu),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             // Test names may hold only letters, digits and underscores, so 2
                             // becomes "count2".
                             return "count" + std::to_string(info.param);
                         });

TEST_F(CmdParametersTest, InterfaceReferencesInVariantsAreBalanced) {
    auto& object = make<EntityFake>();
    ZEL::ZELAny_24_8 value;
    {
        const ZEL::ZELSmartPointer<EntityProbeInterface> handle =
            object.handle<EntityProbeInterface>();
        value = ZEL::makeInterfaceAny(handle);
    }
    EXPECT_EQ(object.refCount(), 1) << "the variant holds a reference of its own";
    {
        ZEL::ZELAny_24_8 copy(value);
        EXPECT_EQ(object.refCount(), 2);
        // Moving hands the reference over, so the count stays at 2; the assignment that follows
        // gives `copy` one of its own again, making 3.
        ZEL::ZELAny_24_8 moved(std::move(copy));
        EXPECT_EQ(object.refCount(), 2);
        copy = moved;
        EXPECT_EQ(object.refCount(), 3);
        // Overwriting a variant with another type must release the interface it held.
        copy = ZEL::makeStringAny("replaced");
        EXPECT_EQ(object.refCount(), 2);

        CmdParameters parameters;
        // The list element adds the third reference, and writing the list into a stream the
        // fourth.
        parameters.push_back({"object", value});
        ZEL::ZELAny_24_8 outer = parametersAny(parameters);
        EXPECT_EQ(object.refCount(), 4) << "value, moved, element and the outer stream";
        CmdParameters back;
        ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(outer, back));
        EXPECT_EQ(object.refCount(), 5);
        // Copying the outer variant adds a reference for the object nested in its stream, although
        // the outer type is a list and not an interface.
        ZEL::ZELAny_24_8 outerCopy = outer;
        EXPECT_EQ(object.refCount(), 6);
    }
    EXPECT_EQ(object.refCount(), 1);
    // Assigning an empty variant drops the last reference.
    value = ZEL::ZELAny_24_8();
    EXPECT_EQ(object.refCount(), 0);
}

TEST_F(CmdParametersTest, TypeCodesAreLookedUpOncePerRecordType) {
    CmdParameters parameters;
    parameters.push_back({"a", ZEL::ZELAny_24_8(true)});
    parameters.push_back({"b", ZEL::ZELAny_24_8(false)});
    // Three rounds write two elements each, so a lookup at each use would count at least six for
    // the element code; the cache must keep it at one.
    for (int i = 0; i < 3; ++i) {
        const ZEL::ZELAny_24_8 any = parametersAny(parameters);
        CmdParameters back;
        ASSERT_TRUE(orvo::kelda::appfw::readCmdParameters(any, back));
    }
    EXPECT_EQ(ZEL::StandIn::typeCodeInitLookups(kParametersFirst, kParametersSecond), 1u);
    EXPECT_EQ(ZEL::StandIn::typeCodeInitLookups(kElementFirst, kElementSecond), 1u);

    // Interface type codes follow the same rule, with the id taken from the interface's own
    // record.
    const ZELInterfaceTypeId* record = EntityProbeInterface::interfaceTypeId();
    for (int i = 0; i < 3; ++i) (void)ZEL::interfaceTypeCode<EntityProbeInterface>();
    EXPECT_EQ(ZEL::StandIn::typeCodeInitLookups(record->idFirst, record->idSecond), 1u);
}

TEST_F(CmdParametersTest, UsersOfACachedCodeGiveTheirCopiesBack) {
    (void)orvo::kelda::appfw::cmdParametersTypeCode();  // the cache holds its reference
    // Read after the first use, so the baseline includes the reference kept by the cache, and
    // changes from here on come from the users.
    const std::size_t cached =
        ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond);
    ASSERT_GE(cached, 1u);
    {
        const ZEL::ZELAny_24_8 any = parametersAny(CmdParameters());
        EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), cached + 1)
            << "only the variant keeps the code";
    }
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kParametersFirst, kParametersSecond), cached);
    const ZEL::ZELTypeCode_24_8 code = orvo::kelda::appfw::cmdParametersTypeCode();
    EXPECT_EQ(code.getIdFirst(), kParametersFirst);
    EXPECT_EQ(code.getIdSecond(), kParametersSecond);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
