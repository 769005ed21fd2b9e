#include "Utilities/model/GUIDCompare.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/model/GUIDEuqanPred.h"
#include "tests/model/OrderingInvariants.h"
#include "tests/support/GUIDDATAPrinter.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::expectSetInvariants;
using orvo::kelda::plugin::dromla::GUIDCompare;
using orvo::kelda::plugin::dromla::GUIDEuqanPred;
using ZEL::PersistenceFW::CAEData::GUIDDATA;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<GUIDCompare>::value, "GUIDCompare copies trivially");
static_assert(std::is_trivially_copyable<GUIDEuqanPred>::value, "GUIDEuqanPred copies trivially");

constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint64_t>::max();
// Lies above the largest signed 64-bit value, so a signed comparison would sort it below 0.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

struct IdPairRow {
    const char* name;
    GUIDDATA a;
    GUIDDATA b;
    bool less;
    bool equal;
};

void PrintTo(const IdPairRow& row, std::ostream* out) { *out << row.name; }

class GUIDCompareTableTest : public ::testing::TestWithParam<IdPairRow> {};

TEST_P(GUIDCompareTableTest, OrdersUnsignedFirstWordThenSecondWord) {
    const IdPairRow& row = GetParam();
    const GUIDCompare compare;
    EXPECT_EQ(compare.lessThan(row.a, row.b), row.less);
    EXPECT_EQ(compare(row.a, row.b), row.less);
    EXPECT_EQ(compare.equal(row.a, row.b), row.equal);
    EXPECT_EQ(compare.equal(row.b, row.a), row.equal);
    EXPECT_EQ(GUIDEuqanPred(row.a)(row.b), row.equal);
    // Equal ids must not be less in either direction, or a std::set would keep both of them.
    if (row.equal) {
        EXPECT_FALSE(compare.lessThan(row.b, row.a));
    }
}

// In the first row 1 < 2 settles the order, although the second word of the smaller id has all
// bits set and the other's is 0.
INSTANTIATE_TEST_SUITE_P(
    Ids, GUIDCompareTableTest,
    ::testing::Values(
        IdPairRow{"FirstWordDecidesOverAllBitsSecond", {1, kAllBits}, {2, 0}, true, false},
        IdPairRow{"TopBitFirstWordIsLarge", {kTopBit, 0}, {1, 0}, false, false},
        IdPairRow{"SmallFirstWordBeforeTopBit", {1, 0}, {kTopBit, 0}, true, false},
        IdPairRow{"SecondWordDecidesOnEqualFirst", {5, 1}, {5, 2}, true, false},
        IdPairRow{"TopBitSecondWordIsLarge", {0, kTopBit}, {0, 1}, false, false},
        IdPairRow{
            "AllBitsIsTheLargest", {kAllBits, kAllBits}, {kAllBits, kAllBits - 1}, false, false},
        IdPairRow{"SameIdIsEqualNotLess", {7, 9}, {7, 9}, false, true},
        IdPairRow{"ZeroIds", {0, 0}, {0, 0}, false, true},
        IdPairRow{"WordsAreNotInterchangeable", {1, 2}, {2, 1}, true, false}),
    dromla::testing::RowName());

TEST(GUIDCompareSetTest, OrderedSetKeepsItsInvariants) {
    // Eleven ids with nine distinct values, as {0, 0} and {1, kAllBits} occur twice. In order they
    // run from {0, 0}, {0, 1}, {0, kTopBit} and {1, 0} up to {kAllBits, 1}.
    const std::vector<GUIDDATA> ids = {{0, 0},       {kTopBit, 0}, {1, kAllBits}, {2, 0},
                                       {1, 0},       {0, kTopBit}, {kAllBits, 1}, {1, kAllBits},
                                       {kTopBit, 1}, {0, 0},       {0, 1}};
    expectSetInvariants(ids, GUIDCompare());
}

TEST(GUIDEuqanPredTest, FindsTheMatchingIdAndCopiesItsId) {
    const std::vector<GUIDDATA> ids = {{3, 1}, {kTopBit, 2}, {3, 2}, {kTopBit, 2}};
    const GUIDEuqanPred match(GUIDDATA{kTopBit, 2});
    // Index 0 differs in the first word; index 1 matches and ends the search before the equal id
    // at index 3.
    EXPECT_EQ(std::find_if(ids.begin(), ids.end(), match) - ids.begin(), 1);

    GUIDEuqanPred other(GUIDDATA{9, 9});
    EXPECT_EQ(std::find_if(ids.begin(), ids.end(), other), ids.end());
    // Replaces {9, 9}, so `other`, and the copy made from it below, now match {kTopBit, 2}; the
    // last check differs from that in the second word alone.
    other = match;
    EXPECT_TRUE(other(GUIDDATA{kTopBit, 2}));
    const GUIDEuqanPred copy(other);
    EXPECT_FALSE(copy(GUIDDATA{kTopBit, 3}));
}

}  // namespace
