/*
 * Checks the result type: its code, its text parameters and the data block that copies share. A
 * default result has no such block. liveResultData counts the blocks in existence, which makes
 * sharing and freeing visible from outside.
 */
#include "ZEL/ZELResult_24_8.h"

#include <cstddef>
#include <utility>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelProbe.h"

namespace dromla {
namespace testing {
namespace {

using ZEL::StandIn::liveResultData;

TEST(Result, CodesAndParameters) {
    const ZEL::ZELResult_24_8 ok;
    EXPECT_TRUE(ok.isOk());
    EXPECT_FALSE(ok.hasData());
    EXPECT_EQ(ok.getParamCount(), 0u);
    EXPECT_EQ(ok.getParam(0), "");

    ZEL::ZELResult_24_8 failure(ZEL::ZELResult_24_8::kGenericFailure);
    EXPECT_EQ(failure.code, 2147483647);
    EXPECT_FALSE(failure.isOk());
    failure.addParam("Command not exist.");
    // A null text is stored as an empty parameter and still counts, hence 2 below. Reading index
    // 2, one past the end, also gives an empty text, so only getParamCount tells the two apart.
    failure.addParam(nullptr);
    ASSERT_EQ(failure.getParamCount(), 2u);
    EXPECT_EQ(failure.getParam(0), "Command not exist.");
    EXPECT_EQ(failure.getParam(1), "");
    EXPECT_EQ(failure.getParam(2), "");
}

TEST(Result, CopiesShareTheDataAndTheLastOneFreesIt) {
    // Blocks are counted relative to this value, so results alive elsewhere do not disturb the
    // test.
    const std::size_t live = liveResultData();
    {
        ZEL::ZELResult_24_8 original(5);
        original.addParam("text");
        EXPECT_EQ(liveResultData(), live + 1);
        ZEL::ZELResult_24_8 copy(original);
        ZEL::ZELResult_24_8 assigned;
        assigned = copy;
        EXPECT_EQ(copy.dataIdentity(), original.dataIdentity());
        EXPECT_EQ(assigned.dataIdentity(), original.dataIdentity());
        EXPECT_EQ(assigned.code, 5);
        EXPECT_EQ(liveResultData(), live + 1);

        // The move hands over copy's share, leaving original, assigned and moved as holders.
        // Overwriting original and releasing assigned then leaves moved alone, and it must still
        // read "text".
        ZEL::ZELResult_24_8 moved(std::move(copy));
        EXPECT_FALSE(copy.hasData());  // NOLINT(bugprone-use-after-move): emptied on purpose
        EXPECT_EQ(moved.dataIdentity(), original.dataIdentity());
        original = ZEL::ZELResult_24_8();
        EXPECT_EQ(original.code, 0);
        EXPECT_FALSE(original.hasData());
        EXPECT_EQ(liveResultData(), live + 1) << "two holders left";
        assigned.releaseDataReference();
        EXPECT_FALSE(assigned.hasData());
        EXPECT_EQ(moved.getParam(0), "text");
    }
    EXPECT_EQ(liveResultData(), live);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
