// The dispatcher used from several threads at once: adds, removes and dispatches.

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "tests/events/EventHostFixture.h"
#include "tests/support/RecordingEventHandler.h"

namespace dromla {
namespace testing {
namespace {

using Status = ZEL::Framework::HandleEventStatus;

constexpr std::int64_t kSteadyDomain = 6001;
// Workers alternate between these two: in round 0 worker 0 uses 6002 and worker 1 uses 6003, and
// in round 1 they swap. Both domains thus see handlers come and go from several threads.
constexpr std::int64_t kBusyDomains[] = {6002, 6003};
constexpr int kWorkers = 4;
constexpr int kRounds = 100;
constexpr int kDispatchers = 2;
constexpr int kDispatches = 200;

class EventConcurrency : public EventHostFixture {};

// One handler stays registered throughout while the workers' handlers churn, so the final counts
// can be exact for the first and lower bounds for the others.
TEST_F(EventConcurrency, AddRemoveAndDispatchFromSeveralThreadsKeepRegistryAndHostInStep) {
    EventHandler& dispatcher = *EventHandler::instance();
    RecordingEventHandler steady;
    dispatcher.addDomainEventHandler(kSteadyDomain, &steady);
    RecordingEventHandler own[kWorkers];
    std::atomic<int> missed{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kWorkers; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const std::int64_t domain = kBusyDomains[(round + t) % 2];
                dispatcher.addDomainEventHandler(domain, &own[t]);
                // Only this thread removes its handler, so the dispatch must find it.
                if (dispatcher.handleEvent(event(domain)) != Status::Handled) ++missed;
                dispatcher.removeDomainEventHandler(domain, &own[t]);
            }
        });
    }
    for (int d = 0; d < kDispatchers; ++d) {
        threads.emplace_back([&] {
            for (int i = 0; i < kDispatches; ++i) {
                publish(kSteadyDomain, 1);  // through the host and the initializer
                // The status is ignored, since whether a worker's handler is registered at this
                // moment depends on timing.
                dispatcher.handleEvent(event(kBusyDomains[i % 2]));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(missed.load(), 0);
    // 2 dispatchers times 200 events gives exactly 400, as this handler is not removed during the
    // run.
    EXPECT_EQ(steady.callCount(), kDispatchers * kDispatches);
    // A worker's own dispatches account for 100 calls; those from other threads can add more.
    for (const RecordingEventHandler& handler : own) EXPECT_GE(handler.callCount(), kRounds);
    for (std::int64_t domain : kBusyDomains) {
        EXPECT_EQ(dispatcher.handleEvent(event(domain)), Status::NotHandled);
        EXPECT_EQ(manager->subscriptions(domain, initializer), 0);
    }
    EXPECT_EQ(manager->subscriptions(kSteadyDomain, initializer), 1);
    // Adds and removals made for the busy domains must cancel out, which leaves the one
    // subscription of the steady domain.
    EXPECT_EQ(manager->callCount("addChannelListener") - manager->callCount("removeListener"), 1);
}

// Each removal here clears the whole domain, so a worker can take away another worker's handler
// while the dispatcher thread is calling it. The handlers are declared before the threads and
// outlive them.
TEST_F(EventConcurrency, HandlersRemovedByOtherThreadsDuringDispatchStayCallable) {
    EventHandler& dispatcher = *EventHandler::instance();
    RecordingEventHandler handlers[kWorkers];
    std::atomic<bool> stop{false};

    std::thread dispatcherThread([&] {
        while (!stop.load()) dispatcher.handleEvent(event(kBusyDomains[0]));
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < kWorkers; ++t) {
        workers.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                dispatcher.addDomainEventHandler(kBusyDomains[0], &handlers[t]);
                dispatcher.removeDomainEventHandlers(kBusyDomains[0]);
            }
        });
    }
    // Workers are joined before the stop flag is set, so dispatching goes on through all their
    // rounds.
    for (std::thread& worker : workers) worker.join();
    stop = true;
    dispatcherThread.join();

    // Each worker ends with a removal of the whole domain after its last add, so no handler can be
    // left whatever the interleaving.
    EXPECT_EQ(dispatcher.handleEvent(event(kBusyDomains[0])), Status::NotHandled);
    EXPECT_EQ(manager->subscriptions(kBusyDomains[0], initializer), 0);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
