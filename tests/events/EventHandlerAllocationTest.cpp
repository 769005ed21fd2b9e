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
#include "tests/support/AllocationFailure.h"
#include "tests/support/RecordingEventHandler.h"
#include "tests/support/RowName.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::IZELEventHandler;

// Ids that no listen-table domain has: they are subscribed as channels.
constexpr std::int64_t kDomain = 5001;
constexpr std::int64_t kOtherDomain = 5002;
// Room for every count of earlier handlers up to 16, so that some add meets a full block of
// dispatched handlers, whatever the size it grows by.
constexpr std::size_t kMostEarlier = 16;
constexpr std::size_t kHandlers = kMostEarlier + 1;

enum class Place { BeforeEveryOther, BetweenOthers, AfterEveryOther };

// The add that fails: where its handler goes among the earlier ones (in address order), and into
// which domain; the earlier handlers are all registered in kDomain.
struct FailedAddRow {
    const char* name;
    Place place;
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

    // Dispatches one event of the domain and asserts which handlers ran, in address order: every
    // `once` handler exactly once, `maybe` (when not kHandlers) at most once, no other.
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

    // Registers those handlers in kDomain.
    void registerEach(const std::vector<std::size_t>& indices) {
        for (std::size_t i : indices) dispatcher().addDomainEventHandler(kDomain, &handlers[i]);
    }

    // Fails each allocation of one add in turn, `count` handlers registered before it.
    void failTheAddAfter(std::size_t count) {
        const FailedAddRow& row = GetParam();
        const std::size_t added = row.place == Place::BeforeEveryOther ? 0
                                  : row.place == Place::BetweenOthers  ? (count + 1) / 2
                                                                       : count;
        std::vector<std::size_t> earlier;
        for (std::size_t i = 0; i <= count; ++i) {
            if (i != added) earlier.push_back(i);
        }
        std::vector<std::size_t> all = earlier;
        all.insert(std::lower_bound(all.begin(), all.end(), added), added);
        registerEach(earlier);
        const bool sameDomain = row.domainId == kDomain;
        bool badAlloc = false;
        bool otherError = false;

        const std::size_t failures = failEachAllocationOf(
            [&] {
                badAlloc = otherError = false;
                try {
                    dispatcher().addDomainEventHandler(row.domainId, &handlers[added]);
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
                expectDispatchedOnce(kDomain, earlier, sameDomain ? added : kHandlers);
                if (!sameDomain) expectDispatchedOnce(row.domainId, {}, added);
                // Whatever stayed, adding it again makes it one dispatched entry beside the others.
                dispatcher().addDomainEventHandler(row.domainId, &handlers[added]);
                expectDispatchedOnce(kDomain, sameDomain ? all : earlier);
                if (!sameDomain) expectDispatchedOnce(row.domainId, {added});
                // The next attempt meets the registry as this one did, room and all.
                dispatcher().removeDomainEventHandlers(row.domainId);
                if (sameDomain) registerEach(earlier);
            });

        EXPECT_GT(failures, 0u);
        EXPECT_FALSE(badAlloc || otherError);
        expectDispatchedOnce(kDomain, sameDomain ? all : earlier);
        if (!sameDomain) expectDispatchedOnce(row.domainId, {added});
        dispatcher().removeDomainEventHandlers(kDomain);
        dispatcher().removeDomainEventHandlers(kOtherDomain);
    }

    // In ascending address order.
    RecordingEventHandler handlers[kHandlers];
    std::vector<std::size_t> order;
};

TEST_P(EventHandlerAllocationTest, EveryEarlierHandlerStaysDispatchedOnceAndARetryJoinsThem) {
    for (std::size_t count = 1; count <= kMostEarlier; ++count) {
        SCOPED_TRACE(::testing::Message() << count << " handlers before the failing add");
        failTheAddAfter(count);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Adds, EventHandlerAllocationTest,
    ::testing::Values(FailedAddRow{"BeforeEveryOther", Place::BeforeEveryOther, kDomain},
                      FailedAddRow{"BetweenOthers", Place::BetweenOthers, kDomain},
                      FailedAddRow{"AfterEveryOther", Place::AfterEveryOther, kDomain},
                      FailedAddRow{"FirstOfAnotherDomain", Place::AfterEveryOther, kOtherDomain}),
    RowName());

}  // namespace
}  // namespace testing
}  // namespace dromla
