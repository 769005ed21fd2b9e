#include "Utilities/model/EntityIDSet.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

using orvo::kelda::plugin::dromla::EntityIDSet;

// The counter's protected constructor is open to derived classes; the wrap test needs a counter
// near its end, which only four billion calls could reach otherwise.
class LocalIDSet : public EntityIDSet {
public:
    void startAt(std::uint32_t next) {
        static_assert(std::is_trivially_copyable<EntityIDSet>::value &&
                          sizeof(EntityIDSet) == sizeof(std::uint32_t),
                      "the counter is its one number");
        std::memcpy(static_cast<void*>(static_cast<EntityIDSet*>(this)), &next, sizeof next);
    }
};

// No other test of this program touches the process-wide counter.
TEST(EntityIDSetTest, CountsFromOneAfterLoadAndAgainAfterReset) {
    EntityIDSet& ids = EntityIDSet::instance();
    EXPECT_EQ(ids.nextID(), 1u);
    EXPECT_EQ(ids.nextID(), 2u);
    EXPECT_EQ(EntityIDSet::instance().nextID(), 3u);
    ids.reset();
    EXPECT_EQ(ids.nextID(), 1u);
    EXPECT_EQ(&EntityIDSet::instance(), &ids);
}

TEST(EntityIDSetTest, WrapsToZeroAfterTheLargestNumber) {
    LocalIDSet ids;
    EXPECT_EQ(ids.nextID(), 1u) << "a new counter starts at 1 too";
    ids.startAt(4294967294u);
    EXPECT_EQ(ids.nextID(), 4294967294u);
    EXPECT_EQ(ids.nextID(), 4294967295u);
    EXPECT_EQ(ids.nextID(), 0u);
    EXPECT_EQ(ids.nextID(), 1u);
}

TEST(EntityIDSetTest, AssignmentCopiesTheNextNumber) {
    LocalIDSet first;
    LocalIDSet second;
    first.nextID();
    first.nextID();
    second = first;
    EXPECT_EQ(second.nextID(), 3u);
    EXPECT_EQ(first.nextID(), 3u) << "the source keeps its own number";
}

}  // namespace
