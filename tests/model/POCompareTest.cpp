/*
 * Checks how POCompare orders handles to persistent objects by the two-word id each object
 * reports. A table puts pairs of operands through lessThan, the call operator and equals, using
 * fake host objects whose id query can be made to fail or to write nothing. The later tests count
 * the id reader's queries and references, then run a mixed population through expectSetInvariants
 * to show that the comparator can order a std::set.
 */
#include "Utilities/model/POCompare.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakePersistentObject.h"
#include "tests/model/OrderingInvariants.h"
#include "tests/support/GUIDDATAPrinter.h"
#include "tests/support/HostFixture.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::expectSetInvariants;
using dromla::testing::FakePersistentObject;
using dromla::testing::HostFixture;
using orvo::kelda::plugin::dromla::POCompare;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using ZEL::PersistenceFW::CAEData::IPersistentObjectInterface;
using PersistentObject = ZEL::ZELSmartPointer<IPersistentObjectInterface>;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<POCompare>::value, "POCompare copies trivially");

// Negative if the word were read as signed, so it tells the two readings apart: 2^63 sorts after 1
// only in an unsigned comparison.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::int32_t kFailure = 2147483647;

// An operand: a null handle, or an object with an id whose query answers `code` and writes the
// id only when `writes`.
struct Operand {
    // Empty stands for a null handle; a GUIDDATA{} in here is a real object whose id is zero.
    std::optional<GUIDDATA> id;
    std::int32_t code = 0;
    bool writes = true;
};

struct PORow {
    const char* name;
    Operand a;
    Operand b;
    bool less;
    bool equal;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by name instead of
// by its bytes.
void PrintTo(const PORow& row, std::ostream* out) { *out << row.name; }

// Exposes the protected id reader.
class ReadingPOCompare : public POCompare {
public:
    using POCompare::getGUID;
};

class POCompareTableTest : public HostFixture, public ::testing::WithParamInterface<PORow> {
protected:
    // Returns before a fake is made when there is no id, so code and writes only matter for real
    // objects.
    PersistentObject operand(const Operand& operand) {
        if (!operand.id) return PersistentObject();
        auto& object = make<FakePersistentObject>(*operand.id);
        object.setResultCode(operand.code, operand.writes);
        return object.handle<IPersistentObjectInterface>();
    }
};

TEST_P(POCompareTableTest, ComparesTheIdsTheHostWrites) {
    const PORow& row = GetParam();
    const PersistentObject a = operand(row.a);
    const PersistentObject b = operand(row.b);
    const POCompare compare;
    EXPECT_EQ(compare.lessThan(a, b), row.less);
    EXPECT_EQ(compare(a, b), row.less);
    EXPECT_EQ(compare.equals(a, b), row.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Operands, POCompareTableTest,
    ::testing::Values(
        PORow{"TwoNullsAreEqual", {}, {}, false, true},
        PORow{"NullIsTheZeroId", {}, {GUIDDATA{}}, false, true},
        PORow{"NullBeforeNonzero", {}, {GUIDDATA{0, 1}}, true, false},
        PORow{"UnsignedFirstWord", {GUIDDATA{kTopBit, 0}}, {GUIDDATA{1, 0}}, false, false},
        PORow{"SecondWord", {GUIDDATA{3, 1}}, {GUIDDATA{3, 2}}, true, false},
        PORow{"SameId", {GUIDDATA{3, 2}}, {GUIDDATA{3, 2}}, false, true},
        PORow{"FailedQueryWritingNothingIsZero",
              {GUIDDATA{9, 9}, kFailure, false},
              {GUIDDATA{}},
              false,
              true},
        PORow{"FailedQueryThatWritesCounts",
              {GUIDDATA{9, 9}, kFailure, true},
              {GUIDDATA{9, 9}},
              false,
              true}),
    dromla::testing::RowName());

class POCompareTest : public HostFixture {};

TEST_F(POCompareTest, GetGUIDAsksOnceAndLeavesNullsAtZero) {
    auto& object = make<FakePersistentObject>(GUIDDATA{6, 7});
    const ReadingPOCompare compare;
    EXPECT_EQ(compare.getGUID(PersistentObject()), GUIDDATA{});
    EXPECT_EQ(compare.getGUID(object.handle<IPersistentObjectInterface>()), (GUIDDATA{6, 7}));
    // Two reads but one request: the null handle is answered without asking the host.
    EXPECT_EQ(object.idRequests(), 1);
    EXPECT_EQ(object.refCount(), 0);
}

TEST_F(POCompareTest, OrderedSetOfObjectsKeepsItsInvariants) {
    auto handle = [this](GUIDDATA id) {
        return make<FakePersistentObject>(id).handle<IPersistentObjectInterface>();
    };
    // Nine handles form six classes: {4, 0} occurs twice, and both nulls are equivalent to {0, 0}.
    // The set therefore holds six elements, of which three are erased and three kept.
    const std::vector<PersistentObject> objects = {
        handle({4, 0}),       PersistentObject(),   handle({0, 0}),
        handle({kTopBit, 1}), handle({4, 0}),       handle({0, 9}),
        PersistentObject(),   handle({kTopBit, 0}), handle({1, kTopBit})};
    expectSetInvariants(objects, POCompare());
}

}  // namespace
