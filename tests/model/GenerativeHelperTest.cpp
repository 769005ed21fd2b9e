/*
 * Checks two ways of sending objects to be regenerated. The bulk way drops repeated ids and
 * suppressed objects, marks what is left and hands the ids to the dependency manager in one call,
 * largest first. The list way marks each occurrence and passes the caller's own sequence to the
 * command processor. The fakes record calls and hand-overs, which lets the tests check what
 * happened and also what was already done when a service was absent or of the wrong kind.
 */
#include "Utilities/model/GenerativeHelper.h"

#include <vector>

#include <gtest/gtest.h>

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/EOM/IEOMObjectSequence.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/model/EOMObjectsFixture.h"
#include "tests/support/ExceptionAssertions.h"

namespace {

using dromla::testing::EOMObjectsFixture;
using dromla::testing::FakeEOMObject;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::GenerativeHelper;
using ZEL::EOM::IEOMObjectSequence;
using ZEL::PersistenceFW::CAEData::GUIDDATA;
using Ids = std::vector<GUIDDATA>;

// The service name under which the bulk way looks up its dependency manager; the tests count
// requests for it.
const char* const kCore = "ZEL.EOM.EOMCore";

class GenerativeHelperTest : public EOMObjectsFixture {
protected:
    FakeEOMObject& object(std::uint64_t first, const char* name) {
        return plainObject({first, 0}, name);
    }
};

TEST_F(GenerativeHelperTest, BulkHandsEachObjectOverOnceLargestIdFirst) {
    serveCore();
    FakeEOMObject& one = object(1, "one");
    FakeEOMObject& two = object(2, "two");
    FakeEOMObject& three = object(3, "three");
    GenerativeHelper::bulkGenerateObjects(
        IEOMObjectSequence{handleOf(one), handleOf(three), handleOf(two)});
    // The outer list has one entry per hand-over and the inner one holds its ids, so this expects
    // a single call with 3, 2, 1, although the input order was 1, 3, 2.
    EXPECT_EQ(core->generations(), (std::vector<Ids>{{{3, 0}, {2, 0}, {1, 0}}}));
    for (FakeEOMObject* generated : {&one, &two, &three}) {
        EXPECT_EQ(generated->calls("markForRegeneration"), 1);
        EXPECT_EQ(generated->generations(), 1);
    }
}

TEST_F(GenerativeHelperTest, BulkMarksAndHandsOverARepeatedObjectOnce) {
    serveCore();
    FakeEOMObject& wing = object(7, "wing");
    GenerativeHelper::bulkGenerateObjects(
        IEOMObjectSequence{handleOf(wing), handleOf(wing), handleOf(wing)});
    EXPECT_EQ(wing.calls("markForRegeneration"), 1);
    EXPECT_EQ(core->generations(), (std::vector<Ids>{{{7, 0}}}));
}

TEST_F(GenerativeHelperTest, BulkKeepsTheFirstHandleOfAnId) {
    serveCore();
    FakeEOMObject& first = object(5, "first");
    FakeEOMObject& twin = object(5, "twin");
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(first), handleOf(twin)});
    EXPECT_EQ(first.calls("markForRegeneration"), 1);
    // The second object with id 5 is neither asked whether it is suppressed nor marked. Reading
    // its id is not ruled out, since that is how the repeat is found.
    EXPECT_EQ(twin.calls("isRegenerationSuppressed") + twin.calls("markForRegeneration"), 0);
    EXPECT_EQ(core->generations(), (std::vector<Ids>{{{5, 0}}}));
}

TEST_F(GenerativeHelperTest, BulkLetsNullHandlesFallTogetherWithTheZeroId) {
    serveCore();
    FakeEOMObject& zero = plainObject({0, 0}, "zero");
    // A null handle is filed under id {0, 0}, and the first handle of an id wins. Here the null
    // comes first, so the real object with that id is dropped and nothing is generated.
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{EOMObject(), handleOf(zero)});
    EXPECT_EQ(zero.totalCalls() - zero.calls("getGUID"), 0) << "the null handle came first";
    EXPECT_TRUE(core->generations().empty());

    // With the order reversed the real object comes first and is handed over. The list was still
    // empty before this call, so it now has one entry.
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(zero), EOMObject()});
    EXPECT_EQ(core->generations(), (std::vector<Ids>{{{0, 0}}}));
}

TEST_F(GenerativeHelperTest, BulkSkipsSuppressedObjectsAndStillLooksTheManagerUp) {
    FakeEOMObject& kept = object(1, "kept");
    FakeEOMObject& suppressed = object(2, "suppressed");
    suppressed.setRegenerationSuppressed(true);
    serveCore();
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(suppressed), handleOf(kept)});
    EXPECT_EQ(core->generations(), (std::vector<Ids>{{{1, 0}}}));
    EXPECT_EQ(suppressed.calls("markForRegeneration"), 0);

    // The manager found by the call above may still be held by the service cache. Taking the
    // service away, releasing the cache and clearing the request log makes the next lookup reach
    // the provider and be counted from zero.
    provider().removeService(kCore);
    orvo::kelda::plugin::dromla::ServiceHelper::releaseServices();
    provider().clearRequests();
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(suppressed)});
    EXPECT_EQ(provider().requestCount(kCore), 1) << "looked up with nothing left to generate";
    // Still the one hand-over from the first call; the second added none.
    EXPECT_EQ(core->generations().size(), 1u);
}

TEST_F(GenerativeHelperTest, BulkOfAnEmptySequenceLooksNothingUp) {
    serveCore();
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence());
    EXPECT_EQ(provider().requestCount(kCore), 0);
    EXPECT_TRUE(core->generations().empty());
}

TEST_F(GenerativeHelperTest, BulkWithoutManagerMarksButHandsNothingOver) {
    // serveCore() is not called, so the lookup finds no manager. The object is marked all the
    // same, because marking does not depend on the lookup's result.
    FakeEOMObject& wing = object(1, "wing");
    GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(wing)});
    EXPECT_TRUE(wing.isMarked());
    EXPECT_EQ(provider().requestCount(kCore), 1);
    EXPECT_TRUE(core->generations().empty());
}

TEST_F(GenerativeHelperTest, BulkWithAServiceThatIsNoManagerThrowsAfterMarking) {
    FakeEOMObject& wing = object(1, "wing");
    // A service that is present under the right name but does not implement the manager interface,
    // so the cast fails where a missing service would be passed over quietly.
    auto& impostor = make<FakeEOMObject>(store, GUIDDATA{99, 0}, "impostor");
    installService(kCore, impostor);
    EXPECT_ZEL_SYSTEM_EXCEPTION(
        GenerativeHelper::bulkGenerateObjects(IEOMObjectSequence{handleOf(wing)}), 2010000001,
        "Cast from interface ZEL.ZELIService to ZEL.EOM.IEOMDependencyManager failed. Object "
        "does not implement the desired interface.");
    // The exception does not undo the mark, so a caller that catches it is left with marked
    // objects that were not handed over.
    EXPECT_TRUE(wing.isMarked());
}

TEST_F(GenerativeHelperTest, GenerateListGetsTheCallersSequenceUnchanged) {
    FakeEOMObject& wing = object(1, "wing");
    FakeEOMObject& tail = object(2, "tail");
    // Holds a null and a repeat on purpose. Unlike the bulk way, this one removes neither: wing is
    // marked twice, and the null is skipped when marking but stays in the sequence.
    const IEOMObjectSequence objects{handleOf(wing), EOMObject(), handleOf(tail), handleOf(wing)};
    GenerativeHelper::addToGenerateList(objects);
    EXPECT_EQ(wing.calls("markForRegeneration"), 2) << "once per occurrence";
    EXPECT_EQ(tail.calls("markForRegeneration"), 1);
    const auto lists = processor().generateLists();
    ASSERT_EQ(lists.size(), 1u);
    // Sharing the block shows that the processor received the caller's sequence itself and not a
    // filtered or rebuilt one.
    EXPECT_TRUE(lists[0].sharesBlockWith(objects)) << "the very sequence, repeats and nulls in";
}

TEST_F(GenerativeHelperTest, GenerateListWithoutProcessorOrObjectsDoesNothing) {
    FakeEOMObject& wing = object(1, "wing");
    GenerativeHelper::addToGenerateList(IEOMObjectSequence());
    EXPECT_TRUE(processor().generateLists().empty());
    // Without a processor the objects are not touched at all, whereas the bulk way marks them even
    // when it finds no manager.
    Corvelle::commandProcessor_.reset();
    GenerativeHelper::addToGenerateList(IEOMObjectSequence{handleOf(wing)});
    EXPECT_EQ(wing.totalCalls(), 0);
    EXPECT_TRUE(processor().generateLists().empty());
}

// Needs no host services, so it runs without the fixture. Both a named object and a temporary are
// assigned, and each assignment must return its left-hand side.
TEST(GenerativeHelperAssignmentTest, CopiesAndAssignmentsReturnTheObject) {
    GenerativeHelper first;
    const GenerativeHelper second(first);
    EXPECT_EQ(&(first = second), &first);
    EXPECT_EQ(&(first = GenerativeHelper()), &first);
}

}  // namespace
