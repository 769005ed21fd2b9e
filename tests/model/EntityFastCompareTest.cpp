/*
 * Tests EntityFastCompare, which compares entities by w1 and then w2 as unsigned numbers and
 * ignores w3 and the container. It reads the references itself and leaves the shared adapter
 * manager handle empty. A table of operand pairs, turned into fake entities by the fixture, covers
 * null handles and ties, and a mixed population then checks the order inside a set.
 */
#include "Utilities/model/EntityFastCompare.h"

#include <cstdint>
#include <optional>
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
using dromla::testing::FakeEntity;
using dromla::testing::FakeReferenceContainer;
using dromla::testing::FakeReferenceKey;
using orvo::kelda::plugin::dromla::EntityFastCompare;

// What a caller may rely on: the classes without fields copy and assign trivially.
static_assert(std::is_trivially_copyable<EntityFastCompare>::value,
              "EntityFastCompare copies trivially");

constexpr std::uint32_t kTopBit = 0x80000000u;

// An operand: a null handle, or an entity with these words (in the fixture's container, or in a
// second one when `otherContainer`).
struct Operand {
    // No value means a null handle. The container inside the key stays null in the table and is
    // filled in when the entity is made.
    std::optional<FakeReferenceKey> words;
    bool otherContainer = false;
};

// The defaults suit rows where just w1 and w2 matter; w3 and the container are given where a row
// shows that they do not count.
Operand words(std::uint32_t w1, std::uint32_t w2, std::uint32_t w3 = 0, bool other = false) {
    return Operand{FakeReferenceKey{nullptr, w1, w2, w3}, other};
}

struct FastRow {
    const char* name;
    Operand a;
    Operand b;
    bool less;
    bool equal;
};

void PrintTo(const FastRow& row, std::ostream* out) { *out << row.name; }

class EntityFastCompareTableTest : public EOMObjectsFixture,
                                   public ::testing::WithParamInterface<FastRow> {
protected:
    // Rows are created when the tests are registered, before a fixture exists, so the container
    // can be chosen only here. For a null handle made stays null, which tells the test that there
    // is no entity whose queries it could count.
    Entity operand(const Operand& operand, FakeEntity*& made) {
        made = nullptr;
        if (!operand.words) return Entity();
        FakeReferenceKey key = *operand.words;
        key.container = operand.otherContainer ? &make<FakeReferenceContainer>("other container")
                                               : &container();
        made = &make<FakeEntity>(key);
        return entityOf(*made);
    }
};

TEST_P(EntityFastCompareTableTest, ComparesW1ThenW2Only) {
    const FastRow& row = GetParam();
    FakeEntity* first = nullptr;
    FakeEntity* second = nullptr;
    const Entity a = operand(row.a, first);
    const Entity b = operand(row.b, second);
    const EntityFastCompare compare;
    EXPECT_EQ(compare.lessThan(a, b), row.less);
    EXPECT_EQ(compare(a, b), row.less);
    EXPECT_EQ(compare.equal(a, b), row.equal);
    EXPECT_EQ(compare.equal(b, a), row.equal);
    if (first != nullptr && second != nullptr) {
        // The four calls are lessThan, the call operator and equal in both directions. Another
        // comparison added above this line changes the expected number.
        EXPECT_EQ(first->referenceRequests(), 4) << "one reference query per call";
    }
    // Building an EntityCompare could have filled this handle, so its being empty shows that the
    // fast comparison goes its own way.
    EXPECT_TRUE(entityCompareAdapterManager().isNull()) << "the adapter manager is not asked";
}

// In SmallW1First, 1 against 0x80000000 decides at w1, although w2 is larger on the left.
// NothingBeforeNull shows that an entity with words 0, 0 is neither equal to a null handle nor
// ordered before it.
INSTANTIATE_TEST_SUITE_P(
    Operands, EntityFastCompareTableTest,
    ::testing::Values(FastRow{"BothNull", {}, {}, false, true},
                      FastRow{"NullFirst", {}, words(1, 1), true, false},
                      FastRow{"NothingBeforeNull", words(0, 0), {}, false, false},
                      FastRow{"W1IsUnsigned", words(kTopBit, 0), words(1, 0), false, false},
                      FastRow{"SmallW1First", words(1, kTopBit), words(kTopBit, 0), true, false},
                      FastRow{"W2OnEqualW1", words(3, 1), words(3, 2), true, false},
                      FastRow{"W3DoesNotCount", words(3, 1, 5), words(3, 1, 9), false, true},
                      FastRow{"ContainerDoesNotCount", words(3, 1), words(3, 1, 0, true), false,
                              true}),
    dromla::testing::RowName());

class EntityFastCompareTest : public EOMObjectsFixture {};

// The population contains ties on purpose: null occurs twice, and the two entities with words 2, 1
// are equivalent in this order despite different containers and w3.
TEST_F(EntityFastCompareTest, OrderedSetOfAMixedPopulationKeepsItsInvariants) {
    auto& other = make<FakeReferenceContainer>("other container");
    auto entity = [this](FakeReferenceKey key) { return entityOf(make<FakeEntity>(key)); };
    const std::vector<Entity> entities = {entity({&container(), 2, 1, 0}),
                                          Entity(),
                                          entity({&container(), kTopBit, 0, 0}),
                                          entity({&other, 2, 1, 7}),
                                          entityOf(eomEntity({5, 5}, "engineering")),
                                          entity({&container(), 1, kTopBit, 0}),
                                          Entity(),
                                          entity({&container(), 0, 0, 0})};
    expectSetInvariants(entities, EntityFastCompare());
}

}  // namespace
