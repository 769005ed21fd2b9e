/*
 * Tests the comparator for object handles in its three uses: ordering two handles, asking whether
 * two handles mean the same object, and matching against an object it holds. Ordering works on ids
 * and treats a null handle like a zero id, whereas equality is left to the host object. Reference
 * counts show how copies and moves share or hand over the held object. At the end the ordering is
 * put to work on a list with nulls and repeated ids.
 */
#include "Utilities/model/EOMCompare.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/EOMObjectsFixture.h"
#include "tests/model/OrderingInvariants.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::EOMObjectsFixture;
using dromla::testing::expectSetInvariants;
using dromla::testing::FakeEOMObject;
using orvo::kelda::plugin::dromla::EOMCompare;
using ZEL::PersistenceFW::CAEData::GUIDDATA;

// Would be negative if an id word were compared as signed, so it exposes a wrong sort order.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// An operand: a null handle, or an object with that id.
struct Operand {
    // No value stands for a null handle, which differs from a present id of zero: the latter still
    // makes an object.
    std::optional<GUIDDATA> id;
};

struct LessRow {
    const char* name;
    Operand a;
    Operand b;
    bool less;
};

void PrintTo(const LessRow& row, std::ostream* out) { *out << row.name; }

class EOMCompareLessTest : public EOMObjectsFixture, public ::testing::WithParamInterface<LessRow> {
protected:
    // Makes a new object for each operand, so rows with equal ids compare two distinct objects.
    EOMObject operand(const Operand& operand, const char* name) {
        if (!operand.id) return EOMObject();
        return handleOf(plainObject(*operand.id, name));
    }
};

// The named method and the two-argument call operator must give the same answer.
TEST_P(EOMCompareLessTest, OrdersByIdWithNullAsZero) {
    const LessRow& row = GetParam();
    const EOMObject a = operand(row.a, "a");
    const EOMObject b = operand(row.b, "b");
    const EOMCompare compare;
    EXPECT_EQ(compare.lessThan(a, b), row.less);
    EXPECT_EQ(compare(a, b), row.less);
}

// Null and the zero id are tried in both directions and neither comes first, so an ordered
// container treats them as one key. The second word decides only on a tie: {4, 1} comes before {4,
// 2}.
INSTANTIATE_TEST_SUITE_P(
    Operands, EOMCompareLessTest,
    ::testing::Values(LessRow{"NullBeforeNonzeroId", {}, {GUIDDATA{0, 1}}, true},
                      LessRow{"NothingBeforeNull", {GUIDDATA{5, 5}}, {}, false},
                      LessRow{"NullNotBeforeZeroId", {}, {GUIDDATA{}}, false},
                      LessRow{"ZeroIdNotBeforeNull", {GUIDDATA{}}, {}, false},
                      LessRow{"NullNotBeforeNull", {}, {}, false},
                      LessRow{"UnsignedFirstWord", {GUIDDATA{1, 0}}, {GUIDDATA{kTopBit, 0}}, true},
                      LessRow{"TopBitIsLarge", {GUIDDATA{kTopBit, 0}}, {GUIDDATA{1, 0}}, false},
                      LessRow{"SecondWord", {GUIDDATA{4, 1}}, {GUIDDATA{4, 2}}, true},
                      LessRow{"EqualIds", {GUIDDATA{4, 2}}, {GUIDDATA{4, 2}}, false}),
    dromla::testing::RowName());

class EOMCompareTest : public EOMObjectsFixture {};

// The first operand does the comparing. If it is null the answer is false without a host call,
// even for two nulls, although the ordering treats those as equivalent.
TEST_F(EOMCompareTest, EqualsAsksTheFirstObjectAndPassesANullSecondOn) {
    FakeEOMObject& a = plainObject({1, 1}, "a");
    FakeEOMObject& twin = plainObject({1, 1}, "twin");
    FakeEOMObject& other = plainObject({2, 2}, "other");
    const EOMCompare compare;

    EXPECT_TRUE(compare.equals(handleOf(a), handleOf(twin))) << "the host's identity is the id";
    EXPECT_FALSE(compare.equals(handleOf(a), handleOf(other)));
    EXPECT_FALSE(compare.equals(handleOf(a), EOMObject()));
    EXPECT_EQ(a.calls("equals"), 3) << "a null second operand still reaches the host";
    EXPECT_FALSE(compare.equals(EOMObject(), handleOf(a)));
    EXPECT_FALSE(compare.equals(EOMObject(), EOMObject()));
    EXPECT_EQ(a.calls("equals"), 3);
    EXPECT_EQ(twin.calls("equals") + other.calls("equals"), 0);
}

// The held object is asked once per element: the other id and the null don't match, the third
// element does, which gives index 2 and three calls.
TEST_F(EOMCompareTest, OneArgumentFormMatchesTheHeldObject) {
    FakeEOMObject& held = plainObject({3, 0}, "held");
    FakeEOMObject& same = plainObject({3, 0}, "same");
    FakeEOMObject& other = plainObject({4, 0}, "other");

    EXPECT_FALSE(EOMCompare()(handleOf(held))) << "a default comparator holds nothing";
    const std::vector<EOMObject> objects = {handleOf(other), EOMObject(), handleOf(same)};
    const EOMCompare match(handleOf(held));
    EXPECT_EQ(std::find_if(objects.begin(), objects.end(), match) - objects.begin(), 2);
    EXPECT_EQ(held.calls("equals"), 3);
}

// Follows the reference counts through each kind of transfer; the inner scope ends before the
// final checks so that every comparator has released its object.
TEST_F(EOMCompareTest, CopiesReferenceMovesTakeAndMoveAssignmentExchanges) {
    FakeEOMObject& first = plainObject({1, 0}, "first");
    FakeEOMObject& second = plainObject({2, 0}, "second");
    {
        EOMCompare a(handleOf(first));
        EXPECT_EQ(first.refCount(), 1);
        EOMCompare copy(a);
        EXPECT_EQ(first.refCount(), 2);
        EOMCompare moved(std::move(copy));
        EXPECT_EQ(first.refCount(), 2) << "moving takes the reference over";
        EXPECT_FALSE(copy(handleOf(first))) << "the source of a move holds nothing";  // NOLINT

        EOMCompare b(handleOf(second));
        b = std::move(moved);
        EXPECT_TRUE(b(handleOf(first)));
        EXPECT_TRUE(moved(handleOf(second))) << "move assignment exchanges the objects";  // NOLINT
        // The two references are those of a and b; the second object is now held by the moved-from
        // comparator alone.
        EXPECT_EQ(first.refCount(), 2);
        EXPECT_EQ(second.refCount(), 1);

        a = b;
        EXPECT_EQ(first.refCount(), 2) << "assigning the same object changes nothing";
        // Drops one reference to the first object, leaving only b's, and adds one to the second.
        a = moved;
        EXPECT_EQ(first.refCount(), 1);
        EXPECT_EQ(second.refCount(), 2);
    }
    EXPECT_EQ(first.refCount(), 0);
    EXPECT_EQ(second.refCount(), 0);
}

// The nine handles form six keys: both nulls fall together with the zero id, and the two objects
// with {2, 0} count as one. The ids with the top bit set check both words for unsigned order.
TEST_F(EOMCompareTest, OrderedSetOfObjectsKeepsItsInvariants) {
    const std::vector<EOMObject> objects = {
        handleOf(plainObject({2, 0}, "two")),        EOMObject(),
        handleOf(plainObject({0, 0}, "zero")),       handleOf(plainObject({kTopBit, 0}, "top")),
        handleOf(plainObject({1, 7}, "one-7")),      handleOf(plainObject({2, 0}, "two-again")),
        handleOf(plainObject({1, 3}, "one-3")),      EOMObject(),
        handleOf(plainObject({0, kTopBit}, "z-top"))};
    expectSetInvariants(objects, EOMCompare());
}

}  // namespace
