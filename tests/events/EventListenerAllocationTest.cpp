// Subscriptions when an allocation fails: the host never holds one that the listener does not
// know, so no id is subscribed twice and one removal ends it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/EventListener.h"
#include "tests/events/EventHostFixture.h"
#include "tests/support/AllocationFailure.h"
#include "tests/support/RecordingEventHandler.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::EventListener;

// Holds a second subscription of the same listener to the same id as a further one, as a host
// may, and ends one per removal. Its subscribe and unsubscribe calls allocate nothing and never
// throw, so every allocation that fails in them is the library's own. Ids are tracked before use.
class CountingEventManager : public FakeEventManager {
public:
    CountingEventManager() : FakeEventManager("CountingEventManager") {}

    void track(std::int64_t id) { m_held[id] = 0; }
    // Subscriptions held for that id; -1 for an id not tracked.
    int held(std::int64_t id) const {
        const auto kept = m_held.find(id);
        return kept == m_held.end() ? -1 : kept->second;
    }

    void addListener(ZEL::ZELResult_24_8&, std::int64_t domainId, const ListenerHandle&,
                     std::int32_t, const ZEL::Framework::EventFilter&) override {
        change(domainId, +1);
    }
    void addChannelListener(ZEL::ZELResult_24_8&, std::int64_t channelId, const ListenerHandle&,
                            std::int32_t) override {
        change(channelId, +1);
    }
    void removeListener(ZEL::ZELResult_24_8&, std::int64_t id, const ListenerHandle&) override {
        change(id, -1);
    }

private:
    void change(std::int64_t id, int by) {
        const auto kept = m_held.find(id);
        if (kept == m_held.end()) return;  // held() says -1: the test looks at tracked ids only
        if (kept->second + by >= 0) kept->second += by;
    }

    std::map<std::int64_t, int> m_held;
};

class EventListenerAllocation : public EventHostFixture {
protected:
    void SetUp() override {
        EventHostFixture::SetUp();
        host = &make<CountingEventManager>();
        install(Corvelle::eventManager_, *host);
    }

    // What one case subscribes through and its subscription's id.
    struct Subject {
        EventListener& listener;
        RecordingEventHandler& handler;
        std::int64_t id;
    };
    struct Case {
        const char* name;
        std::int64_t (*id)(CountingEventManager& host);
        void (*listen)(const Subject& subject);
        void (*end)(const Subject& subject);
    };

    CountingEventManager* host = nullptr;
};

TEST_F(EventListenerAllocation, AFailedAllocationNeverLeavesTheHostASubscriptionTheListenerMissed) {
    const Case cases[] = {
        {"an id subscribed as a channel", [](CountingEventManager&) { return std::int64_t{7001}; },
         [](const Subject& subject) { subject.listener.listenDomainEvent(subject.id); },
         [](const Subject& subject) { subject.listener.removeDomainListener(subject.id); }},
        {"a domain of the listen table",
         [](CountingEventManager& host) { return host.defineDomain("orvo.kelda.appfw.Modes"); },
         [](const Subject& subject) { subject.listener.listenModesDomainEvent(0); },
         [](const Subject& subject) { subject.listener.removeDomainListener(subject.id); }},
        {"a registration with the dispatcher",
         [](CountingEventManager&) { return std::int64_t{7002}; },
         [](const Subject& subject) {
             EventHandler::instance()->addDomainEventHandler(subject.id, &subject.handler);
         },
         [](const Subject& subject) {
             EventHandler::instance()->removeDomainEventHandler(subject.id, &subject.handler);
         }},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.name);
        EventListener listener(initializer->handle<ZEL::Framework::ZELIEventListenerInterface>());
        RecordingEventHandler handler;
        const Subject subject{listener, handler, tested.id(*host)};
        host->track(subject.id);
        // Once first, so that what is made once per process (the interface type records, which a
        // handle copy fetches where it cannot throw, and the default listener) exists already.
        tested.listen(subject);
        tested.end(subject);

        const std::size_t failures = failEachAllocationOf(
            [&] {
                try {
                    tested.listen(subject);
                } catch (const std::bad_alloc&) {
                }
            },
            [&] {
                // Listening again makes the subscription that the failure cut short, or none when
                // the host holds it already; one removal then ends all there is.
                tested.listen(subject);
                EXPECT_EQ(host->held(subject.id), 1);
                tested.end(subject);
                EXPECT_EQ(host->held(subject.id), 0);
            });

        EXPECT_GT(failures, 0u);
        EXPECT_EQ(host->held(subject.id), 1);
        tested.end(subject);
        EXPECT_EQ(host->held(subject.id), 0);
    }
}

}  // namespace
}  // namespace testing
}  // namespace dromla
