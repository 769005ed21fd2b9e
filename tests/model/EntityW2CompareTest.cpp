#include "Utilities/model/EntityW2Compare.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeEntity.h"
#include "tests/model/EOMObjectsFixture.h"
#include "tests/model/OrderingInvariants.h"
#include "tests/support/EntityCompareAccess.h"
#include "tests/support/RowName.h"

namespace {

using dromla::testing::entityCompareAdapterManager;
using dromla::testing::EOMObjectsFixture;
using dromla::testing::expectSetInvariants;
using dromla::testing::expectStrictWeakOrder;
using dromla::testing::FakeEntity;
using dromla::testing::FakeEOMEntity;
using orvo::kelda::plugin::dromla::EntityW2Compare;
using ZEL::PersistenceFW::CAEData::GUIDDATA;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<EntityW2Compare>::value,
              "EntityW2Compare copies trivially");

// As a signed 64-bit number this would be negative and sort before 1; the rows expect it after 1.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// An operand: a null handle, a plain entity (the n-th one the fixture makes), or an entity that
// is an engineering object with that id.
struct Operand {
    enum Kind { Null, Plain, Engineering } kind;
    // For a plain operand the first word holds n, counted from 1, and the second is unused; for a
    // null operand the id is not read.
    GUIDDATA id;
};

constexpr Operand null() { return {Operand::Null, {}}; }
constexpr Operand plain(std::uint64_t n) { return {Operand::Plain, {n, 0}}; }
constexpr Operand engineering(std::uint64_t first, std::uint64_t second = 0) {
    return {Operand::Engineering, {first, second}};
}

struct W2Row {
    const char* name;
    Operand a;
    Operand b;
    bool less;
    bool equal;
};

void PrintTo(const W2Row& row, std::ostream* out) { *out << row.name; }

class EntityW2CompareTableTest : public EOMObjectsFixture,
                                 public ::testing::WithParamInterface<W2Row> {
protected:
    // Plain entities are made in the order of their n, so the root manager orders them so.
    Entity operand(const Operand& operand) {
        switch (operand.kind) {
            case Operand::Null:
                return Entity();
            case Operand::Plain:
                while (m_plain.size() < operand.id.first) m_plain.push_back(&makeEntity());
                // Entities up to the n-th are made first, so a lower n is an older entity
                // whichever operand comes first. For plain(2) against plain(1), the first call
                // makes two entities and returns the second, and the next call reuses the first.
                // Asking for the same n twice gives the same entity, which SamePlainEntity needs.
                return entityOf(*m_plain[operand.id.first - 1]);
            case Operand::Engineering:
                return entityOf(eomEntity(operand.id, "engineering"));
        }
        // The switch handles each kind, so this return is there for the compiler, which cannot
        // rule out other enum values.
        return Entity();
    }

private:
    std::vector<FakeEntity*> m_plain;
};

TEST_P(EntityW2CompareTableTest, UsesTheEngineeringObjectFormFirst) {
    const W2Row& row = GetParam();
    const Entity a = operand(row.a);
    const Entity b = operand(row.b);
    const EntityW2Compare compare;
    EXPECT_EQ(compare.lessThan(a, b), row.less);
    EXPECT_EQ(compare(a, b), row.less);
    EXPECT_EQ(compare.equal(a, b), row.equal);
    // Null handles count as non-engineering here, so TwoNulls expects the adapter manager to be
    // filled, while NullBeforeEngineering expects it to stay null.
    const bool anyEngineering =
        row.a.kind == Operand::Engineering || row.b.kind == Operand::Engineering;
    EXPECT_EQ(entityCompareAdapterManager().isNull(), anyEngineering)
        << "only two non-engineering operands fill the adapter manager";
}

// The zero id rows show that an engineering object is recognised by its form and not by a non-zero
// id: with id 0 it still comes after a plain entity and after null. EngineeringSameId uses two
// host objects that carry the same id and have had no other identity set, so the host calls them
// equal.
INSTANTIATE_TEST_SUITE_P(
    Operands, EntityW2CompareTableTest,
    ::testing::Values(
        W2Row{"EngineeringById", engineering(1), engineering(2), true, false},
        W2Row{"EngineeringUnsignedFirstWord", engineering(kTopBit), engineering(1), false, false},
        W2Row{"EngineeringSecondWord", engineering(1, 1), engineering(1, 2), true, false},
        W2Row{"EngineeringSameIdIsTheHostsIdentity", engineering(4), engineering(4), false, true},
        W2Row{"OnlyBEngineeringIsNotEqual", plain(1), engineering(3), true, false},
        W2Row{"OnlyAEngineeringIsNotBefore", engineering(3), plain(1), false, false},
        W2Row{"PlainBeforeZeroIdEngineering", plain(1), engineering(0), true, false},
        W2Row{"ZeroIdEngineeringAfterPlain", engineering(0), plain(1), false, false},
        W2Row{"NullBeforeEngineering", null(), engineering(0), true, false},
        W2Row{"PlainByTheHost", plain(1), plain(2), true, false},
        W2Row{"PlainByTheHostBackwards", plain(2), plain(1), false, false},
        W2Row{"SamePlainEntity", plain(1), plain(1), false, true},
        W2Row{"NullBeforePlain", null(), plain(1), true, false},
        W2Row{"TwoNulls", null(), null(), false, true}),
    dromla::testing::RowName());

class EntityW2CompareTest : public EOMObjectsFixture {};

// Plain entities that the host orders among themselves, engineering objects by id (a zero id
// among them) and null handles: one strict weak order, so a std::set of them is sound.
TEST_F(EntityW2CompareTest, OrderIsStrictWeakOverAMixedPopulation) {
    FakeEntity& first = makeEntity();
    FakeEntity& second = makeEntity();
    FakeEntity& third = makeEntity();
    // The list is deliberately out of order. Sorted, it reads null, first, second, third, then the
    // ids 0, 2 and kTopBit: nine handles in seven groups, since the two nulls fall together and so
    // do the two objects with id 2.
    const std::vector<Entity> entities = {
        entityOf(second), entityOf(eomEntity({0, 0}, "zero id")),
        Entity(),         entityOf(eomEntity({kTopBit, 0}, "top")),
        entityOf(first),  entityOf(eomEntity({2, 0}, "two")),
        entityOf(third),  entityOf(eomEntity({2, 0}, "two again")),
        Entity()};
    expectStrictWeakOrder(entities, EntityW2Compare());
    expectSetInvariants(entities, EntityW2Compare());
}

// Identity and id disagree: one id on two host objects, and one host object under two ids.
TEST_F(EntityW2CompareTest, EqualityOfEngineeringObjectsIsTheHostsIdentityTest) {
    FakeEOMEntity& first = eomEntity({1, 0}, "first");
    FakeEOMEntity& sameIdOtherObject = eomEntity({1, 0}, "same id");
    // The ids still match, but the host now sees two different objects, so an equality that
    // compared ids would wrongly answer true.
    sameIdOtherObject.setIdentity({90, 0});
    FakeEOMEntity& second = eomEntity({2, 0}, "second");
    FakeEOMEntity& otherIdSameObject = eomEntity({3, 0}, "other id");
    otherIdSameObject.setIdentity(second.id());
    // Drops whatever was logged while the entities were set up, so the checks below see the calls
    // of the two comparisons alone.
    store.clearLog();

    const EntityW2Compare compare;
    EXPECT_FALSE(compare.equal(entityOf(first), entityOf(sameIdOtherObject)));
    EXPECT_TRUE(compare.equal(entityOf(second), entityOf(otherIdSameObject)));
    EXPECT_EQ(store.logOf("equals"), (std::vector<std::string>{"first.equals", "second.equals"}))
        << "the first operand's engineering object is asked";
    // The argument is the other operand's node object, checked by its address.
    EXPECT_EQ(first.equalsArguments(), std::vector<const void*>{sameIdOtherObject.nodeObject()});
    EXPECT_EQ(second.equalsArguments(), std::vector<const void*>{otherIdSameObject.nodeObject()});
    EXPECT_TRUE(store.logOf("getGUID").empty()) << "no id is read for equality";
}

}  // namespace
