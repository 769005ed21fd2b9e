// The plug-in's own event domain: construction, pass-through operations, and their modes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/PluginEventManager.h"
#include "framework/zel/ZELAnyValues.h"
#include "tests/events/EventHostFixture.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::PluginEventManager;

// Two situations answer this code below: an event manager with no host behind it, and a host asked
// to look up a domain name it does not know.
constexpr std::int32_t kGenericFailure = 2147483647;

// The host side is read through `manager`, which records the calls it receives, while
// `initializer` plays the listener whose reference count and deliveries are checked.
class PluginEventManagerTest : public EventHostFixture {
protected:
    // Makes a new counted handle on each call. Passed as a temporary, it is released at the end of
    // the calling statement, so a reference that remains afterwards was kept by the callee.
    PluginEventManager::ListenerHandle listenerHandle() {
        return initializer->handle<ZEL::Framework::ZELIEventListenerInterface>();
    }
};

TEST_F(PluginEventManagerTest, ConstructionInAHostThatKnowsTheDomainOnlyLooksItUp) {
    // Defined before the construction, so the lookup succeeds and no createDomainID may follow.
    // Defining a domain is not itself recorded, hence the single call expected below.
    const std::int64_t id = manager->defineDomain("ORVO.Tarvex.Plugins.DromlaPlugin");

    PluginEventManager events;

    EXPECT_EQ(PluginEventManager::Domain_Name, "ORVO.Tarvex.Plugins.DromlaPlugin");
    EXPECT_EQ(PluginEventManager::Domain_Id, id);
    const auto calls = manager->calls();
    // A fatal check, since the lines after it index into the list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "getDomainID");
    EXPECT_EQ(calls[0].name, "ORVO.Tarvex.Plugins.DromlaPlugin");
}

TEST_F(PluginEventManagerTest, ConstructionInAHostThatDoesNotKnowTheDomainCreatesIt) {
    PluginEventManager events;

    const auto calls = manager->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "getDomainID");
    EXPECT_EQ(calls[1].operation, "createDomainID");
    EXPECT_EQ(calls[1].name, "ORVO.Tarvex.Plugins.DromlaPlugin");
    // Checked apart from the comparison that follows, because two failures that both gave 0 would
    // compare equal.
    EXPECT_NE(PluginEventManager::Domain_Id, 0);
    EXPECT_EQ(PluginEventManager::Domain_Id, manager->domainId("ORVO.Tarvex.Plugins.DromlaPlugin"));
}

TEST_F(PluginEventManagerTest, WithoutAnEventManagerEveryOperationAnswersTheGenericFailure) {
    // Must come before the construction: the manager takes its host handle from this static when
    // it is built, and would otherwise hold a live one.
    Corvelle::eventManager_.reset();
    // Domain_Id is static and outlives any one manager. The value 31 is only a marker that shows a
    // construction without a host leaves it alone.
    PluginEventManager::Domain_Id = 31;
    PluginEventManager events;
    EXPECT_EQ(PluginEventManager::Domain_Id, 31);

    std::int64_t domain = 40;
    std::int64_t id = 0;
    ZEL::Framework::EventFilter filter{1, 2};
    const ZEL::ZELAny_24_8 data(5);
    // The lambdas capture by reference, so the locals above must outlive the loop. Each listener
    // handle is made inside its lambda, which lets the loop expect a reference count of 0 after
    // the call.
    const std::vector<std::function<ZEL::ZELResult_24_8()>> operations = {
        [&] { return events.getDomainID("a", id); },
        [&] { return events.createDomainID("a", id); },
        [&] { return events.addListener(domain, 3, listenerHandle()); },
        [&] { return events.addListener(3, listenerHandle()); },
        [&] { return events.addListener(filter, listenerHandle()); },
        [&] { return events.removeListener(domain, listenerHandle()); },
        [&] { return events.removeListener(listenerHandle()); },
        [&] { return events.addChannelListener(domain, listenerHandle()); },
        [&] { return events.addChannelListener(listenerHandle()); },
        [&] { return events.fireEvent(domain, 3, data, listenerHandle()); },
        [&] { return events.fireEvent(3, data, listenerHandle()); },
        [&] { return events.publishEvent(3, data); },
        [&] { return events.publishEvent(domain, 3, data); },
    };
    for (std::size_t index = 0; index < operations.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(operations[index]().code, kGenericFailure);
        // The listener handle taken for the call was released on return.
        EXPECT_EQ(initializer->refCount(), 0);
    }
    // The failures arise before the host is reached. The form of addChannelListener that takes no
    // id must also fail before it stores anything in Channel_Id.
    EXPECT_TRUE(manager->calls().empty());
    EXPECT_EQ(PluginEventManager::Domain_Id, 31);
    EXPECT_EQ(PluginEventManager::Channel_Id, 0);
}

TEST_F(PluginEventManagerTest, OperationsPassTheirArgumentsAndModesToTheHost) {
    // Overloads without a domain argument must reach the host with this id; those given `other`
    // must pass on 77 instead.
    const std::int64_t own = manager->defineDomain("ORVO.Tarvex.Plugins.DromlaPlugin");
    PluginEventManager events;
    std::int64_t other = 77;
    const ZEL::ZELAny_24_8 data(5);

    // One row is one call and the single host call it should cause. The form of addChannelListener
    // without an id has no row, because it also calls createChannelID and would break the one-call
    // check; it has a test of its own.
    struct Case {
        std::string operation;
        std::int64_t id;
        // Both kinds of subscription expect 2, fireEvent 1 and publishEvent 0; removeListener rows
        // expect -1.
        std::int32_t mode;
        std::vector<std::int32_t> eventTypes;
        // Zero marks a row that carries no event. The payload check relies on this, so an event
        // row needs an id other than 0.
        std::int32_t eventId;
        bool withListener;
        std::function<ZEL::ZELResult_24_8()> call;
    };
    const PluginEventManager::ListenerHandle listener = listenerHandle();
    const ZEL::Framework::EventFilter filter{6, 7};
    // clang-format off
    const std::vector<Case> cases = {
        {"addListener", 77, 2, {4}, 0, true,
         [&] { return events.addListener(other, 4, listener); }},
        {"addListener", own, 2, {4}, 0, true, [&] { return events.addListener(4, listener); }},
        {"addListener", own, 2, {6, 7}, 0, true,
         [&] { return events.addListener(filter, listener); }},
        {"removeListener", 77, -1, {}, 0, true,
         [&] { return events.removeListener(other, listener); }},
        {"removeListener", own, -1, {}, 0, true, [&] { return events.removeListener(listener); }},
        {"addChannelListener", 77, 2, {}, 0, true,
         [&] { return events.addChannelListener(other, listener); }},
        {"fireEvent", 77, 1, {}, 8, true,
         [&] { return events.fireEvent(other, 8, data, listener); }},
        {"fireEvent", own, 1, {}, 8, true, [&] { return events.fireEvent(8, data, listener); }},
        {"publishEvent", own, 0, {}, 9, false, [&] { return events.publishEvent(9, data); }},
        {"publishEvent", 77, 0, {}, 9, false, [&] { return events.publishEvent(other, 9, data); }},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.operation + " " + std::to_string(expected.id));
        // Clears the lookup made by the constructor and the call of the row before, so that
        // exactly one call remains to inspect.
        manager->forgetCalls();
        EXPECT_EQ(expected.call().code, 0);
        const auto calls = manager->calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].operation, expected.operation);
        EXPECT_EQ(calls[0].id, expected.id);
        EXPECT_EQ(calls[0].mode, expected.mode);
        EXPECT_EQ(calls[0].eventTypes, expected.eventTypes);
        EXPECT_EQ(calls[0].eventId, expected.eventId);
        EXPECT_EQ(calls[0].listener, expected.withListener ? initializer : nullptr);
        // Events carry a copy of the caller's data.
        std::int32_t payload = 0;
        const bool isEvent = expected.eventId != 0;
        // For publishEvent with id 9 the read succeeds and gives 5. For an addListener row there
        // is no event data, so the read must fail and leave the payload at 0.
        EXPECT_EQ(ZEL::readInt32Any(calls[0].data, payload), isEvent);
        EXPECT_EQ(payload, isEvent ? 5 : 0);
    }
    // The add rows leave subscriptions behind in the host; they are dropped while the listener
    // handle is still held.
    manager->dropSubscriptions();
}

TEST_F(PluginEventManagerTest, DomainIdOperationsLetTheHostFillTheId) {
    const std::int64_t known = manager->defineDomain("Some.Domain");
    PluginEventManager events;
    std::int64_t id = 0;

    EXPECT_EQ(events.getDomainID("Some.Domain", id).code, 0);
    EXPECT_EQ(id, known);
    std::int64_t made = 0;
    EXPECT_EQ(events.createDomainID("New.Domain", made).code, 0);
    EXPECT_EQ(made, manager->domainId("New.Domain"));
    // Starts at a value other than 0, so a failed lookup that cleared the caller's variable would
    // be noticed.
    std::int64_t untouched = 12;
    EXPECT_EQ(events.getDomainID("Unknown.Domain", untouched).code, kGenericFailure);
    EXPECT_EQ(untouched, 12);
}

TEST_F(PluginEventManagerTest, HostFailuresAreReturnedUnchanged) {
    PluginEventManager events;
    // Set after the construction, so only the two operations under test meet these answers. One
    // answer has a text and one has none: both the code and the parameter must come through.
    manager->answerWith("publishEvent", 42, "publish refused");
    manager->answerWith("addListener", 43);

    const ZEL::ZELResult_24_8 published = events.publishEvent(1, ZEL::ZELAny_24_8());
    EXPECT_EQ(published.code, 42);
    ASSERT_EQ(published.getParamCount(), 1u);
    EXPECT_EQ(published.getParam(0), "publish refused");
    EXPECT_EQ(events.addListener(1, listenerHandle()).code, 43);
    manager->dropSubscriptions();
}

TEST_F(PluginEventManagerTest, EachChannelRegistrationMakesANewChannel) {
    PluginEventManager events;
    manager->forgetCalls();

    events.addChannelListener(listenerHandle());
    // Copied at once, because the second registration overwrites the static Channel_Id.
    const std::int64_t first = PluginEventManager::Channel_Id;
    events.addChannelListener(listenerHandle());

    EXPECT_EQ(manager->callCount("createChannelID"), 2);
    const auto subscriptions = manager->calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 2u);
    EXPECT_NE(PluginEventManager::Channel_Id, first);
    // Each subscription must use the channel created for it: the first the saved id, the second
    // the current one.
    EXPECT_EQ(subscriptions[0].id, first);
    EXPECT_EQ(subscriptions[1].id, PluginEventManager::Channel_Id);
    EXPECT_EQ(subscriptions[1].mode, 2);
    manager->dropSubscriptions();
}

TEST_F(PluginEventManagerTest, PublishedAndFiredEventsReachTheSubscribedListener) {
    PluginEventManager events;
    // Subscribes to types 1 and 2 in the plug-in's own domain. Of the events 2, 3 and 1 sent
    // below, only 2 and 1 may arrive, in that order, whether published or fired.
    events.addListener(ZEL::Framework::EventFilter{1, 2}, listenerHandle());

    events.publishEvent(2, ZEL::ZELAny_24_8(11));
    events.publishEvent(3, ZEL::ZELAny_24_8(12));  // not among the subscribed types
    events.fireEvent(1, ZEL::ZELAny_24_8(13), listenerHandle());

    const auto deliveries = initializer->deliveries();
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0].domainId, PluginEventManager::Domain_Id);
    EXPECT_EQ(deliveries[0].eventId, 2);
    EXPECT_EQ(deliveries[1].eventId, 1);
    events.removeListener(listenerHandle());
}

TEST_F(PluginEventManagerTest, CopiesMovesAndAssignmentsOnlyCountReferences) {
    PluginEventManager events;
    manager->forgetCalls();
    // The baseline already includes the references held by `events` and by the static Corvelle
    // handle. The second matters, because it is given up halfway through.
    const int references = manager->refCount();
    {
        PluginEventManager copy(events);
        EXPECT_EQ(manager->refCount(), references + 1);
        // The move hands over the reference instead of adding one, which leaves `copy` without a
        // host, so its publishEvent fails.
        PluginEventManager moved(std::move(copy));
        EXPECT_EQ(manager->refCount(), references + 1);
        EXPECT_EQ(copy.publishEvent(1, ZEL::ZELAny_24_8()).code, kGenericFailure);

        copy = moved;
        EXPECT_EQ(manager->refCount(), references + 2);
        // Gives up the static handle's reference, taking the count from +2 to +1, and makes the
        // next manager start empty.
        Corvelle::eventManager_.reset();
        PluginEventManager empty;
        empty = std::move(moved);  // swaps: `moved` is now the empty one
        EXPECT_EQ(manager->refCount(), references + 1);
        EXPECT_EQ(moved.publishEvent(1, ZEL::ZELAny_24_8()).code, kGenericFailure);
        EXPECT_EQ(empty.publishEvent(1, ZEL::ZELAny_24_8()).code, 0);
    }
    // `copy` and `empty` each release one reference at the end of the block, so +1 becomes -1: the
    // static handle's reference is not restored.
    EXPECT_EQ(manager->refCount(), references - 1);
    // Three publishes were tried, but only the one through `empty` had a host. Copying, moving and
    // assigning must not look up the domain again.
    EXPECT_EQ(manager->callCount("publishEvent"), 1);
    EXPECT_EQ(manager->callCount("getDomainID"), 0);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
