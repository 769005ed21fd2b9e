/*
 * Checks the copy-on-write behaviour of ZELSequence: copies share one counted block until one of
 * them is written, and default sequences share a single empty block. Tests look at this through
 * useCount, blockIdentity and liveSequenceHeaders, the number of blocks in existence. With handles
 * as elements, the reference counts of fake objects also show when elements are really copied. The
 * fixture compares the block count before and after each test, and a last test repeats copies and
 * writes on several threads.
 */
#include "framework/zel/ZELSequence.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelProbe.h"
#include "framework/zel/CmdParameters.h"
#include "framework/zel/EntityReference.h"
#include "framework/zel/ZELSmartPointer.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using ZEL::StandIn::liveSequenceHeaders;
using EntityHandle = ZEL::ZELSmartPointer<EntityProbeInterface>;
using EntityFake = FakeHostObject<EntityProbeInterface>;

// Brackets each test with a block count. Without the warm-up sequence, the first default sequence
// of the process would create the shared empty block inside a test, and that lasting block would
// be reported as a leak.
class SequenceTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ZEL::ZELSequence<int> warmUp;  // the shared empty block exists from here on
        m_headersAtStart = liveSequenceHeaders();
    }
    void TearDown() override {
        // Sequences local to the test body are already destroyed here, so a higher count means a
        // block that nobody released.
        EXPECT_EQ(liveSequenceHeaders(), m_headersAtStart) << "a sequence block leaked";
        HostFixture::TearDown();
    }

private:
    std::size_t m_headersAtStart = 0;
};

TEST_F(SequenceTest, DefaultSequencesShareOneEmptyBlockThatIsNeverFreed) {
    const std::size_t headers = liveSequenceHeaders();
    std::int32_t count = 0;
    const void* shared = nullptr;
    {
        ZEL::ZELSequence<std::uint32_t> first;
        count = first.useCount();
        shared = first.blockIdentity();
        {
            ZEL::ZELSequence<std::uint32_t> second;
            ZEL::ZELSequence<ZEL::PersistenceFW::CAEData::EntityReference> otherType;
            EXPECT_TRUE(second.sharesBlockWith(first));
            EXPECT_EQ(otherType.blockIdentity(), shared) << "one block for every element type";
            // The two more users are second and otherType, which has another element type but
            // counts on the same block.
            EXPECT_EQ(first.useCount(), count + 2);
            EXPECT_TRUE(second.empty());
        }
        EXPECT_EQ(first.useCount(), count);
        EXPECT_EQ(liveSequenceHeaders(), headers) << "default construction allocates nothing";
    }
    ZEL::ZELSequence<std::uint32_t> later;
    EXPECT_EQ(later.blockIdentity(), shared) << "destroying every user keeps the shared block";
    EXPECT_EQ(later.useCount(), count);
    // One reference belongs to later and one to the slot. The slot's reference keeps the count
    // from reaching zero when the last sequence goes, which would free the block.
    EXPECT_GE(later.useCount(), 2) << "the shared slot holds a reference of its own";
}

TEST_F(SequenceTest, CopyThenWriteLeavesTheOriginalAndGivesTheCopyItsOwnBlock) {
    ZEL::ZELSequence<std::uint32_t> original{1, 2, 3};
    const std::size_t headers = liveSequenceHeaders();
    ZEL::ZELSequence<std::uint32_t> copy(original);
    EXPECT_TRUE(copy.sharesBlockWith(original));
    EXPECT_EQ(original.useCount(), 2);
    EXPECT_EQ(liveSequenceHeaders(), headers) << "copies share storage until a write";

    // Writing to a shared block first gives the writer a block of its own. The original drops back
    // to one user and keeps 1, 2, 3, while the copy holds 1, 2, 3, 4 in the one additional block.
    copy.push_back(4);
    ASSERT_EQ(original.size(), 3u);
    EXPECT_EQ(original[0], 1u);
    EXPECT_EQ(original[2], 3u);
    EXPECT_EQ(original.useCount(), 1);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(copy[3], 4u);
    EXPECT_FALSE(copy.sharesBlockWith(original));
    EXPECT_EQ(copy.useCount(), 1);
    EXPECT_EQ(liveSequenceHeaders(), headers + 1);
}

TEST_F(SequenceTest, WritingADefaultSequenceLeavesTheSharedBlockEmpty) {
    ZEL::ZELSequence<std::uint32_t> untouched;
    ZEL::ZELSequence<std::uint32_t> written;
    // The shared empty block must never be written in place, or every default sequence would
    // suddenly contain the 7.
    written.push_back(7);
    EXPECT_TRUE(untouched.empty());
    EXPECT_FALSE(written.sharesBlockWith(untouched));
    EXPECT_EQ(written.useCount(), 1);
}

TEST_F(SequenceTest, DetachOfAnUnsharedSequenceKeepsItsBlock) {
    ZEL::ZELSequence<std::uint32_t> sequence{5, 6};
    const void* block = sequence.blockIdentity();
    // With a use count of 1 there is nobody to separate from, so the block stays where it is. The
    // same holds for the write through at() below.
    sequence.detach();
    EXPECT_EQ(sequence.blockIdentity(), block);
    sequence.at(0) = 9;
    EXPECT_EQ(sequence.blockIdentity(), block);
    EXPECT_EQ(sequence[0], 9u);
}

TEST_F(SequenceTest, WritesKeepElementsInOrder) {
    ZEL::ZELSequence<std::string> sequence;
    for (const char* text : {"a", "b", "c", "d", "e", "f"}) sequence.push_back(text);
    // Erasing index 1 takes out "b" and leaves a, c, d, e, f. Resizing to 4 cuts off "f", so index
    // 3 is "e", and growing to 6 appends two empty strings.
    sequence.erase(1);
    sequence.resize(4);
    ASSERT_EQ(sequence.size(), 4u);
    EXPECT_EQ(sequence[0], "a");
    EXPECT_EQ(sequence[1], "c");
    EXPECT_EQ(sequence[3], "e");
    sequence.resize(6);
    EXPECT_EQ(sequence[5], "");
    sequence.clear();
    EXPECT_TRUE(sequence.empty());
}

TEST_F(SequenceTest, AssignmentAndMoveShareOrTakeTheBlock) {
    ZEL::ZELSequence<std::uint32_t> source{1, 2};
    ZEL::ZELSequence<std::uint32_t> assigned;
    assigned = source;
    EXPECT_TRUE(assigned.sharesBlockWith(source));
    EXPECT_EQ(source.useCount(), 2);
    // The block goes from assigned to moved together with its reference, so the count stays at 2
    // instead of rising to 3.
    ZEL::ZELSequence<std::uint32_t> moved(std::move(assigned));
    EXPECT_EQ(source.useCount(), 2);
    EXPECT_TRUE(assigned.empty());  // NOLINT(bugprone-use-after-move): reads as empty
    const std::size_t headers = liveSequenceHeaders();
    assigned.detach();  // no block to detach from: nothing is made
    // A moved-from sequence has no block at all, not even the shared empty one, which is why its
    // use count is 0. Reading, detaching and writing must all cope with that state.
    EXPECT_EQ(assigned.useCount(), 0);
    EXPECT_EQ(liveSequenceHeaders(), headers);
    assigned.push_back(3);  // and can be written again, in a block of its own
    EXPECT_EQ(assigned.useCount(), 1);
    EXPECT_EQ(assigned.size(), 1u);
    const ZEL::ZELSequence<std::uint32_t>& self = source;  // self-assignment, through an alias
    source = self;
    // The two users are source and moved. Self-assignment must neither add a reference nor drop
    // one.
    EXPECT_EQ(source.useCount(), 2);
}

TEST_F(SequenceTest, HandlesInSequencesAreReferencedAndReleasedWithTheirBlock) {
    auto& first = make<EntityFake>("first");
    auto& second = make<EntityFake>("second");
    {
        ZEL::ZELSequence<EntityHandle> sequence;
        sequence.push_back(first.handle<EntityProbeInterface>());
        sequence.push_back(second.handle<EntityProbeInterface>());
        // The sequence now holds first, second and then first eight more times, which gives 1 + 8
        // = 9 references to first and one to second.
        for (int i = 0; i < 8; ++i) sequence.push_back(first.handle<EntityProbeInterface>());
        EXPECT_EQ(first.refCount(), 9) << "growing moves handles without new references";
        EXPECT_EQ(second.refCount(), 1);

        ZEL::ZELSequence<EntityHandle> copy(sequence);
        EXPECT_EQ(first.refCount(), 9) << "a shared block adds no references";

        // The erase makes the copy separate from the shared block, and its own block ends up with
        // second followed by eight handles to first. That gives 9 + 8 = 17 references to first and
        // 2 to second. Cutting the copy to one element leaves only second in it and brings first
        // back to 9.
        copy.erase(0);
        EXPECT_EQ(first.refCount(), 9 + 8) << "the copy's own block holds references of its own";
        EXPECT_EQ(second.refCount(), 2);
        copy.resize(1);
        EXPECT_EQ(copy[0].ptr, static_cast<EntityProbeInterface*>(&second));
        EXPECT_EQ(first.refCount(), 9);
    }
    EXPECT_EQ(first.refCount(), 0);
    EXPECT_EQ(second.refCount(), 0);
}

TEST_F(SequenceTest, EntityReferencesCopyTheirContainerHandle) {
    auto& container = make<EntityFake>("container");
    ZEL::PersistenceFW::CAEData::EntityReference empty;
    EXPECT_EQ(empty.container.ptr, nullptr);
    EXPECT_EQ(empty.w1 + empty.w2 + empty.w3, 0u);

    ZEL::PersistenceFW::CAEData::EntityReferenceSequence references;
    ZEL::PersistenceFW::CAEData::EntityReference reference;
    reference.container = container.handle<EntityProbeInterface>();
    reference.w1 = 1;
    reference.w2 = 2;
    reference.w3 = 3;
    references.push_back(reference);
    ZEL::PersistenceFW::CAEData::EntityReferenceSequence copy = references;
    // Writable access through at() separates the copy before the value is changed, so references
    // keeps its 3.
    copy.at(0).w3 = 30;
    EXPECT_EQ(references[0].w3, 3u);
    EXPECT_EQ(copy[0].w3, 30u);
    // One reference each for the local variable, the element in references and the element in the
    // separated copy.
    EXPECT_EQ(container.refCount(), 3);
}

TEST_F(SequenceTest, CmdParameterElementsHoldTheirValues) {
    auto& object = make<EntityFake>();
    orvo::kelda::appfw::CmdParameters parameters;
    parameters.push_back({"value", ZEL::ZELAny_24_8(std::int32_t{5})});
    {
        // Writes the object into the element's variant in place, so that the variant holds a
        // reference which copying the element has to duplicate.
        ZEL::ZELMarshaller_24_8* stream = parameters.at(0).value.initializeStream();
        stream->writeInterface(object.asService());
        parameters.at(0).value.setData(ZEL::getTC_ZEL_ZELInt32_24_8(), stream);
    }
    orvo::kelda::appfw::CmdParameters copy = parameters;
    // The push separates the copy and thereby copies the first element, while parameters keeps its
    // single element.
    copy.push_back({"second", ZEL::ZELAny_24_8(true)});
    EXPECT_EQ(object.refCount(), 2) << "the copied element's variant references the object too";
    EXPECT_EQ(parameters.size(), 1u);
}

// Inherits the block count check, so a block lost in a race between threads fails in TearDown too.
class SequenceConcurrencyTest : public SequenceTest {};

TEST_F(SequenceConcurrencyTest, SharedBlockSurvivesCopiesAndWritesOnSeveralThreads) {
    auto& object = make<EntityFake>();
    ZEL::ZELSequence<EntityHandle> shared;
    for (int i = 0; i < 4; ++i) shared.push_back(object.handle<EntityProbeInterface>());
    const std::size_t headers = liveSequenceHeaders();

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&shared] {
            for (int round = 0; round < 500; ++round) {
                ZEL::ZELSequence<EntityHandle> copy(shared);
                ZEL::ZELSequence<EntityHandle> second = copy;
                // Even rounds copy the elements out of the shared block while other threads may be
                // adding and dropping references to it. Odd rounds change only the counts of the
                // shared block and of the empty one.
                if (round % 2 == 0)
                    second.erase(0);  // a block of its own, copied from the shared one
                ZEL::ZELSequence<EntityHandle> empty;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    // These values hold only after the joins. Each thread has destroyed its copies by then, so one
    // user and four object references must remain, and a lost or doubled count update would show
    // here.
    EXPECT_EQ(shared.useCount(), 1);
    EXPECT_EQ(object.refCount(), 4);
    EXPECT_EQ(liveSequenceHeaders(), headers);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
