/*
 * Checks DataBunch, a bag of named variant values, in three forms: the bag itself, a parameter
 * list and a single variant that wraps such a list. Most tests fill a bag, convert it or change
 * it, and read it back through small helpers that compare keys in iteration order and values by
 * type. The plain tests need no host. The last two run on a host fixture, because they count the
 * references that stored interface values hold on a fake object.
 */
#include "Utilities/runtime/DataBunch.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/ZELSystemException_24.h"
#include "fakehost/FakeTrashBin.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/ZELAnyValues.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"
#include "tests/support/HostFixture.h"

namespace {

using orvo::kelda::appfw::CmdParameter;
using orvo::kelda::appfw::CmdParameters;
using orvo::kelda::plugin::dromla::DataBunch;

// Keeps the bag's own iteration order, so a comparison with a list checks the sorting as well as
// the set of keys.
std::vector<std::string> keysOf(const DataBunch& bunch) {
    std::vector<std::string> keys;
    for (const auto& entry : bunch) keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> namesOf(const CmdParameters& parameters) {
    std::vector<std::string> names;
    for (const CmdParameter& parameter : parameters) names.push_back(parameter.name);
    return names;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed read
// the test goes on with the number left in place, and the key in the message tells which entry
// failed.
std::int32_t intOf(const DataBunch& bunch, const std::string& key) {
    ZEL::ZELAny_24_8 value;
    EXPECT_TRUE(bunch.queryData(key, value)) << key;
    std::int32_t number = -1;
    EXPECT_TRUE(ZEL::readInt32Any(value, number)) << key;
    return number;
}

std::string textOf(const DataBunch& bunch, const std::string& key) {
    ZEL::ZELAny_24_8 value;
    EXPECT_TRUE(bunch.queryData(key, value)) << key;
    std::string text;
    EXPECT_TRUE(ZEL::readStringAny(value, text)) << key;
    return text;
}

// The list gives a=1, b=2, a=3. The second a overwrites the first, so two keys remain and a reads
// 3.
TEST(DataBunchTest, ALaterDuplicateInTheListWins) {
    const DataBunch bunch{
        {"a", ZEL::ZELAny_24_8(1)}, {"b", ZEL::ZELAny_24_8(2)}, {"a", ZEL::ZELAny_24_8(3)}};
    EXPECT_EQ(keysOf(bunch), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(intOf(bunch, "a"), 3);
    EXPECT_EQ(intOf(bunch, "b"), 2);
}

// Bytes decide, not a locale: B (0x42) and Z (0x5A) come before the lower-case letters, the empty
// key comes first, and ab precedes the longer abc. The parameter list must follow the same order.
TEST(DataBunchTest, KeysOrderByteWise) {
    const DataBunch bunch{{"abc", ZEL::ZELAny_24_8(1)}, {"b", ZEL::ZELAny_24_8(2)},
                          {"Z", ZEL::ZELAny_24_8(3)},   {"ab", ZEL::ZELAny_24_8(4)},
                          {"", ZEL::ZELAny_24_8(5)},    {"B", ZEL::ZELAny_24_8(6)}};
    EXPECT_EQ(keysOf(bunch), (std::vector<std::string>{"", "B", "Z", "ab", "abc", "b"}));
    EXPECT_EQ(namesOf(bunch.toCmdParams()), keysOf(bunch));
}

TEST(DataBunchTest, ParametersOutOfOrderComeBackInKeyOrderAndTheLastDuplicateWins) {
    CmdParameters parameters;
    parameters.push_back(CmdParameter{"zeta", ZEL::ZELAny_24_8(1)});
    parameters.push_back(CmdParameter{"alpha", ZEL::ZELAny_24_8(2)});
    parameters.push_back(CmdParameter{"zeta", ZEL::ZELAny_24_8(3)});

    ZEL::ZELAny_24_8 wrapped;
    // Puts the same list into a variant, so both constructors are held to the same result: zeta=1,
    // alpha=2, zeta=3 must come back as alpha=2, zeta=3.
    orvo::kelda::appfw::writeCmdParameters(wrapped, parameters);
    const std::pair<const char*, DataBunch> cases[] = {
        {"parameter list", DataBunch(parameters)},
        {"variant holding the list", DataBunch(wrapped)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const CmdParameters back = c.second.toCmdParams();
        EXPECT_EQ(namesOf(back), (std::vector<std::string>{"alpha", "zeta"}));
        EXPECT_EQ(intOf(c.second, "zeta"), 3);
        EXPECT_EQ(intOf(c.second, "alpha"), 2);
    }
    EXPECT_EQ(parameters.size(), 3u);  // the source is untouched
}

TEST(DataBunchTest, QueriesAndRemovalsOfMissingKeysChangeNothing) {
    DataBunch bunch{{"present", ZEL::ZELAny_24_8(7)}};
    // The 42 is a marker: a failed query must leave the caller's variant as it was.
    ZEL::ZELAny_24_8 value(42);
    EXPECT_FALSE(bunch.queryData("absent", value));
    std::int32_t number = 0;
    ASSERT_TRUE(ZEL::readInt32Any(value, number));
    EXPECT_EQ(number, 42);
    EXPECT_FALSE(bunch.hasData("absent"));
    EXPECT_TRUE(bunch.hasData("present"));

    bunch.remove("absent");
    EXPECT_EQ(keysOf(bunch), std::vector<std::string>{"present"});
    bunch.remove("present");
    EXPECT_TRUE(bunch.empty());
    // Clearing a bag that is already empty must be harmless.
    bunch.clear();
    EXPECT_TRUE(bunch.empty());
}

// The new value may have another type than the old one: a changes from a number to a text and b to
// a flag, while the key set stays a, b.
TEST(DataBunchTest, SetDataOnAnExistingKeyReplacesItsValueInPlace) {
    DataBunch bunch{{"a", ZEL::ZELAny_24_8(1)}, {"b", ZEL::ZELAny_24_8(2)}};
    bunch.setData("a", std::string("text"));
    EXPECT_FALSE(bunch.empty());
    EXPECT_EQ(keysOf(bunch), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(textOf(bunch, "a"), "text");
    bunch.setData("b", ZEL::ZELAny_24_8(true));
    ZEL::ZELAny_24_8 value;
    ASSERT_TRUE(bunch.queryData("b", value));
    bool flag = false;
    EXPECT_TRUE(ZEL::readBoolAny(value, flag));
    EXPECT_TRUE(flag);
}

TEST(DataBunchTest, TextsAreStoredUnderTheKernelsStringType) {
    DataBunch bunch;
    bunch.setData("toViewId", std::string("ShellPlugin.ModelView"));
    ZEL::ZELAny_24_8 value;
    ASSERT_TRUE(bunch.queryData("toViewId", value));
    // Readers compare type codes, so a std::string must be stored under the ZELString code and not
    // under a type of its own.
    EXPECT_TRUE(value.typeCode().equals(ZEL::getTC_ZEL_ZELString_24_8()));
    EXPECT_EQ(textOf(bunch, "toViewId"), "ShellPlugin.ModelView");
}

TEST(DataBunchTest, TheVariantRoundTripGivesBackTheSameKeysAndValues) {
    DataBunch bunch{{"severity", ZEL::ZELAny_24_8(2)}, {"flag", ZEL::ZELAny_24_8(true)}};
    bunch.setData("name", std::string("Bracket 7"));
    // The empty string is an ordinary key and has to survive the trip like the others.
    bunch.setData("", std::string("empty key"));

    const ZEL::ZELAny_24_8 any = bunch.toZELAny();
    EXPECT_TRUE(any.typeCode().equals(orvo::kelda::appfw::cmdParametersTypeCode()));
    const DataBunch back(any);
    EXPECT_EQ(keysOf(back), keysOf(bunch));
    EXPECT_EQ(intOf(back, "severity"), 2);
    EXPECT_EQ(textOf(back, "name"), "Bracket 7");
    EXPECT_EQ(textOf(back, ""), "empty key");
}

// A variant can name a type and still hold no value. Both facts must survive the conversion: the
// code stays Int32, hasValue stays false, and a typed read fails without touching the caller's
// number.
TEST(DataBunchTest, AValueLessVariantStaysValueLessThroughTheVariantRoundTrip) {
    ZEL::ZELAny_24_8 valueLess;  // a type code, but no value behind it
    valueLess.setData(ZEL::getTC_ZEL_ZELInt32_24_8(), nullptr);
    ASSERT_FALSE(valueLess.hasValue());
    DataBunch bunch;
    bunch.setData("count", valueLess);
    bunch.setData("after", ZEL::ZELAny_24_8(3));

    const DataBunch back(bunch.toZELAny());
    ZEL::ZELAny_24_8 value;
    ASSERT_TRUE(back.queryData("count", value));
    EXPECT_FALSE(value.hasValue());
    EXPECT_TRUE(value.typeCode().equals(ZEL::getTC_ZEL_ZELInt32_24_8())) << "the code stays";
    std::int32_t number = -1;
    EXPECT_FALSE(ZEL::readInt32Any(value, number)) << "a typed read answers false";
    EXPECT_EQ(number, -1);
    EXPECT_EQ(intOf(back, "after"), 3);
}

// Building a bag from a variant of another type doesn't raise; it gives an empty bag. The final
// check covers a variant that does hold a list, but one without entries.
TEST(DataBunchTest, AVariantWithoutAParameterListGivesAnEmptyBag) {
    const std::pair<const char*, ZEL::ZELAny_24_8> cases[] = {
        {"empty variant", ZEL::ZELAny_24_8()},
        {"32-bit number", ZEL::ZELAny_24_8(5)},
        {"text", ZEL::makeStringAny("severity")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_TRUE(DataBunch(c.second).empty());
    }
    EXPECT_TRUE(DataBunch(DataBunch().toZELAny()).empty());
}

TEST(DataBunchTest, CopiesAreDeepAndMovesLeaveTheSourceEmpty) {
    DataBunch original{{"a", ZEL::ZELAny_24_8(1)}};
    DataBunch copy(original);
    // Writing 9 into the copy must leave 1 in the original, which would fail if both shared one
    // map.
    copy.setData("a", ZEL::ZELAny_24_8(9));
    EXPECT_EQ(intOf(original, "a"), 1);

    DataBunch moved(std::move(copy));
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a move leaves the source empty
    EXPECT_EQ(intOf(moved, "a"), 9);

    // The target starts with an entry of its own, to show that move assignment replaces the old
    // content instead of merging into it.
    DataBunch target{{"old", ZEL::ZELAny_24_8(0)}};
    target = std::move(moved);
    EXPECT_EQ(keysOf(target), std::vector<std::string>{"a"});
    EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move): it holds the emptied map
}

// Interface values hold references to host objects: the bag must give every one back.
class DataBunchHostTest : public dromla::testing::HostFixture {};

TEST_F(DataBunchHostTest, InterfaceValuesKeepAReferenceWhileStoredAndSurviveTheRoundTrip) {
    using Command = dromla::testing::FakeTrashBin;
    Command& command = make<Command>("command");
    {
        DataBunch bunch;
        {
            ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITrashBinInterface> handle =
                command.handle<orvo::kelda::appfw::ZELITrashBinInterface>();
            bunch.setData("command", handle);
        }
        EXPECT_EQ(command.refCount(), 1);

        const DataBunch back(bunch.toZELAny());
        ZEL::ZELAny_24_8 value;
        ASSERT_TRUE(back.queryData("command", value));
        ZEL::ZELIService read =
            ZEL::readInterfaceAny<orvo::kelda::appfw::ZELITrashBinInterface>(value);
        // The pointer must be the same object, since an interface value travels as a reference and
        // not as a copy.
        EXPECT_EQ(read.ptr, command.asService());
    }
    // Checked outside the block, once both bags and the variants read from them are gone. A count
    // above 0 would mean a conversion kept a reference.
    EXPECT_EQ(command.refCount(), 0);
}

// Builds a broken list by hand. The count claims 4294967295 elements, but only one name and value
// follow, so reading gets past the first element and must fail at the second. The reference taken
// for that first element has to be given back while the exception unwinds.
TEST_F(DataBunchHostTest, AListClaimingMoreElementsThanItsStreamHoldsFailsAndReleasesWhatItRead) {
    using Command = dromla::testing::FakeTrashBin;
    Command& command = make<Command>("command");
    {
        ZEL::ZELAny_24_8 any;
        {
            const ZEL::ZELAny_24_8 value =
                ZEL::makeInterfaceAny(command.handle<orvo::kelda::appfw::ZELITrashBinInterface>());
            ZEL::ZELMarshaller_24_8* stream = any.initializeStream();
            stream->writeUInt32(0xFFFFFFFFu);
            stream->writeString("command");
            // Writes name first and value second, the order in which an element is read back.
            value.marshaller_insert(*stream);
            any.setData(orvo::kelda::appfw::cmdParametersTypeCode(), stream);
        }
        EXPECT_THROW(DataBunch{any}, ZEL::ZELSystemException_24);
        EXPECT_EQ(command.refCount(), 1) << "only the variant still holds the object";
    }
    EXPECT_EQ(command.refCount(), 0);
}

}  // namespace
