// What an add that runs out of memory leaves of the dispatcher's registry. The program replaces
// operator new to make chosen allocations fail, so it stands alone.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "tests/events/EventHostFixture.h"
#include "tests/model/RowName.h"
#include "tests/support/AllocationFailure.h"
#include "tests/support/RecordingEventHandler.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::IZELEventHandler;

// Ids that no listen-table domain has: they are subscribed as channels.
constexpr std::int64_t kDomain = 5001;
constexpr std::int64_t kOtherDomain = 5002;
constexpr std::size_t kHandlers = 4;

// The add that fails: which of the handlers (in address order) and into which domain; every
// other handler is registered in kDomain before it.
struct FailedAddRow {
    const char* name;
    std::size_t added;
    std::int64_t domainId;
};

void PrintTo(const FailedAddRow& row, std::ostream* out) { *out << row.name; }

class EventHandlerAllocationTest : public EventHostFixture,
                                   public ::testing::WithParamInterface<FailedAddRow> {
protected:
    void SetUp() override {
        EventHostFixture::SetUp();
        for (std::size_t i = 0; i < kHandlers; ++i)
            handlers[i].setAction([this, i] { order.push_back(i); });
    }

    EventHandler& dispatcher() { return *EventHandler::instance(); }

    // Dispatches one event of the domain and asserts which handlers ran, each in address order:
    // every `once` handler exactly once, `maybe` (when not kHandlers) at most once.
    void expectDispatchedOnce(std::int64_t domainId, const std::vector<std::size_t>& once,
                              std::size_t maybe = kHandlers) {
        order.clear();
        dispatcher().handleEvent(event(domainId));
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < kHandlers; ++i) {
            const bool wanted = std::find(once.begin(), once.end(), i) != once.end();
            const bool ran = std::find(order.begin(), order.end(), i) != order.end();
            if (wanted || (i == maybe && ran)) expected.push_back(i);
        }
        EXPECT_EQ(order, expected);
    }

    // Four handlers in ascending address order.
    RecordingEventHandler handlers[kHandlers];
    std::vector<std::size_t> order;
};

TEST_P(EventHandlerAllocationTest, EveryEarlierHandlerStaysDispatchedOnceAndARetryJoinsThem) {
    const FailedAddRow& row = GetParam();
    std::vector<std::size_t> earlier;
    for (std::size_t i = 0; i < kHandlers; ++i) {
        if (i == row.added) continue;
        dispatcher().addDomainEventHandler(kDomain, &handlers[i]);
        earlier.push_back(i);
    }
    IZELEventHandler* const added = &handlers[row.added];
    const std::vector<std::size_t> alone{row.added};
    bool badAlloc = false;
    bool otherError = false;

    const std::size_t failures = failEachAllocationOf(
        [&] {
            badAlloc = otherError = false;
            try {
                dispatcher().addDomainEventHandler(row.domainId, added);
            } catch (const std::bad_alloc&) {
                badAlloc = true;
            } catch (...) {
                otherError = true;
            }
        },
        [&] {
            EXPECT_TRUE(badAlloc);
            EXPECT_FALSE(otherError);
            // What the add had already changed may stay: the new handler may be called.
            expectDispatchedOnce(kDomain, earlier, row.domainId == kDomain ? row.added : kHandlers);
            if (row.domainId != kDomain) expectDispatchedOnce(row.domainId, {}, row.added);
            // Whatever stayed, adding it again makes it one dispatched entry beside the others.
            dispatcher().addDomainEventHandler(row.domainId, added);
            if (row.domainId == kDomain) {
                expectDispatchedOnce(kDomain, {0, 1, 2, 3});
            } else {
                expectDispatchedOnce(kDomain, earlier);
                expectDispatchedOnce(row.domainId, alone);
            }
            dispatcher().removeDomainEventHandler(row.domainId, added);
        });

    EXPECT_GT(failures, 0u);
    EXPECT_FALSE(badAlloc || otherError);
    expectDispatchedOnce(row.domainId,
                         row.domainId == kDomain ? std::vector<std::size_t>{0, 1, 2, 3} : alone);
}

INSTANTIATE_TEST_SUITE_P(Adds, EventHandlerAllocationTest,
                         ::testing::Values(FailedAddRow{"BeforeEveryOther", 0, kDomain},
                                           FailedAddRow{"BetweenOthers", 2, kDomain},
                                           FailedAddRow{"AfterEveryOther", 3, kDomain},
                                           FailedAddRow{"FirstOfAnotherDomain", 3, kOtherDomain}),
                         RowName());

}  // namespace
}  // namespace testing
}  // namespace dromla
