// The dispatcher: its registry, the subscriptions it asks for, and dispatch through the host.

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/ImproperLockException.h"
#include "tests/events/EventHostFixture.h"
#include "tests/support/RecordingEventHandler.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::ImproperLockException;
using Status = ZEL::Framework::HandleEventStatus;

// An id that no listen-table domain has: it is subscribed as a channel.
constexpr std::int64_t kDomain = 5001;
// Higher than kDomain, so a test that registers it first can tell ascending id order from
// registration order.
constexpr std::int64_t kOtherDomain = 5002;

// The dispatcher is one shared instance, not a member, so registrations outlive a test body unless
// they are removed; the base fixture empties it at tear-down. A test that registers handlers local
// to its body has to take them out itself, as the dispatcher is given plain pointers.
class EventHandlerTest : public EventHostFixture {
protected:
    EventHandler& dispatcher() { return *EventHandler::instance(); }
    // Two handlers in ascending address order.
    RecordingEventHandler handlers[2];
};

// Adding the same handler twice has to leave a single entry. The two adds are told apart by what
// they reach: both get as far as the default listener, but the host sees one subscription.
TEST_F(EventHandlerTest, DuplicateAddKeepsOneEntryAndSubscribesOnce) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);

    // Both adds asked the default listener (one initializer lookup each); it subscribed once.
    EXPECT_EQ(access->requestedServices(),
              (std::vector<std::string>(2, DromlaPluginInitializer::kServiceName)));

    const auto subscriptions = manager->calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].id, kDomain);
    EXPECT_EQ(subscriptions[0].mode, 2);
    EXPECT_EQ(subscriptions[0].listener, initializer);

    publish(kDomain, 7);
    ASSERT_EQ(handlers[0].callCount(), 1);
    EXPECT_EQ(handlers[0].received()[0].domainId, kDomain);
    EXPECT_EQ(handlers[0].received()[0].eventId, 7);
    ASSERT_EQ(initializer->deliveries().size(), 1u);
    EXPECT_EQ(initializer->deliveries()[0].status, Status::Handled);
}

// The subscription belongs to the domain, not to a handler: it has to survive until the last
// handler leaves, and then end with a single removeListener call.
TEST_F(EventHandlerTest, RemovingOneOfTwoKeepsTheSubscriptionAndTheLastUnsubscribesOnce) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);

    dispatcher().removeDomainEventHandler(kDomain, &handlers[0]);
    EXPECT_EQ(manager->callCount("removeListener"), 0);
    publish(kDomain);
    EXPECT_EQ(handlers[0].callCount(), 0);
    EXPECT_EQ(handlers[1].callCount(), 1);

    dispatcher().removeDomainEventHandler(kDomain, &handlers[1]);
    const auto removals = manager->calls("removeListener");
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].id, kDomain);
    EXPECT_EQ(removals[0].listener, initializer);
    EXPECT_EQ(manager->subscriptions(kDomain, initializer), 0);
    // Asks the dispatcher directly. With the subscription gone, publish would not reach it, and
    // silence would not show whether the registry entry is gone as well.
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);

    // The domain is subscribed anew by the next registration.
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);
    // Counted over the whole test: the first add subscribed, the second joined the existing
    // subscription, and this one subscribes again, which makes two.
    EXPECT_EQ(manager->callCount("addChannelListener"), 2);
}

// Covers three misses: an unregistered handler in a known domain, a domain without an entry, and a
// null handler. None may disturb the handler that is registered.
TEST_F(EventHandlerTest, RemovingAnUnknownHandlerOrDomainCallsTheHostNotAtAll) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    manager->forgetCalls();
    // Service lookups are recorded by the access object, not the manager, so forgetCalls does not
    // reset them; they are compared with this count instead.
    const auto serviceLookups = access->requestedServices().size();

    dispatcher().removeDomainEventHandler(kDomain, &handlers[1]);
    dispatcher().removeDomainEventHandler(kOtherDomain, &handlers[0]);
    dispatcher().removeDomainEventHandler(kDomain, nullptr);

    EXPECT_TRUE(manager->calls().empty());
    EXPECT_EQ(access->requestedServices().size(), serviceLookups);
    publish(kDomain);
    EXPECT_EQ(handlers[0].callCount(), 1);
}

// The handler leaves the registry before the host is asked to unsubscribe, so a refusal leaves a
// domain that has no handlers but is still subscribed. The dispatcher must remember such a domain,
// or nothing would ever unsubscribe it.
TEST_F(EventHandlerTest, AFailedUnsubscriptionKeepsTheDomainForALaterRemoveAll) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    manager->onUnsubscribe([] { throw std::runtime_error("host refused"); });

    EXPECT_THROW(dispatcher().removeDomainEventHandler(kDomain, &handlers[0]), std::runtime_error);
    // The handler is gone; the domain, still subscribed, is unsubscribed with the rest later.
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);
    // The host threw out of its removal, so its own record of the subscription is untouched.
    EXPECT_EQ(manager->subscriptions(kDomain, initializer), 1);
    manager->onUnsubscribe(nullptr);
    dispatcher().removeAllEventHandler();
    // The refused attempt counts too: one call that threw and one from removeAllEventHandler.
    EXPECT_EQ(manager->callCount("removeListener"), 2);
    EXPECT_EQ(manager->subscriptions(kDomain, initializer), 0);
}

// A null handler is turned away before the default listener is asked, which is why even the list
// of service lookups stays empty.
TEST_F(EventHandlerTest, NullHandlerIsIgnoredAtRegistration) {
    dispatcher().addDomainEventHandler(kDomain, nullptr);

    EXPECT_TRUE(manager->calls().empty());
    EXPECT_TRUE(access->requestedServices().empty());
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);
}

// Another domain has a handler here, so the answer has to depend on the event's domain and not on
// whether the registry is empty.
TEST_F(EventHandlerTest, HandleEventWithoutHandlerAnswersNotHandled) {
    dispatcher().addDomainEventHandler(kOtherDomain, &handlers[0]);

    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);
    EXPECT_EQ(handlers[0].callCount(), 0);
}

TEST_F(EventHandlerTest, HandleEventCallsEveryHandlerLowestAddressFirst) {
    std::vector<int> order;
    handlers[0].setAction([&] { order.push_back(0); });
    handlers[1].setAction([&] { order.push_back(1); });
    // The higher address goes in first, so calling handlers in registration order would give 1, 0
    // and fail.
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);

    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::Handled);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST_F(EventHandlerTest, ManyHandlersAreAllCalledOnceInAddressOrder) {
    // Around and well beyond the number a dispatch holds without allocating.
    for (const std::size_t count : {std::size_t{64}, std::size_t{65}, std::size_t{200}}) {
        SCOPED_TRACE(count);
        // Sized once and never grown: the actions capture references to the elements and the
        // dispatcher gets their addresses, and a reallocation would leave both dangling.
        std::vector<RecordingEventHandler> many(count);
        std::vector<const RecordingEventHandler*> order;
        for (auto& handler : many)
            handler.setAction([&order, &handler] { order.push_back(&handler); });
        // Registers from the highest address down. The test comes before the decrement, so with 64
        // handlers the body sees 63 first and 0 last; a condition of i >= 0 would never end with
        // an unsigned index.
        for (std::size_t i = count; i-- > 0;) dispatcher().addDomainEventHandler(kDomain, &many[i]);

        EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::Handled);
        std::vector<const RecordingEventHandler*> expected;
        for (const auto& handler : many) expected.push_back(&handler);
        EXPECT_EQ(order, expected);
        // Must happen before this pass destroys the handlers, whose addresses the dispatcher
        // holds. It also gives the next count an empty domain.
        dispatcher().removeDomainEventHandlers(kDomain);
    }
}

TEST_F(EventHandlerTest, AddsAndRemovalsInAnyOrderKeepEveryHandlerOnceInAddressOrder) {
    // Enough handlers for the registry to grow several times, taken in and out at both ends and
    // in between: in blocks of steps that fill at random, drain at random, fill in address order
    // and drain in address order, running the domain dry each time.
    constexpr std::size_t kCount = 100;
    std::vector<RecordingEventHandler> many(kCount);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < kCount; ++i) many[i].setAction([&order, i] { order.push_back(i); });
    // The model to compare with. Like the registry, it ignores a second insert and the removal of
    // something absent, and it iterates in ascending index, which within one vector is ascending
    // address.
    std::set<std::size_t> registered;
    // A fixed seed, and plain remainders rather than a library distribution, give the same
    // sequence on each run, so a failing step number can be reproduced.
    std::mt19937 random(7);
    // 3000 steps are twelve blocks of 250, three rounds of the four phases. The last step, 2999,
    // lies in block 11, and 11 % 4 is 3, a draining phase; the domain is therefore empty when the
    // local handlers are destroyed.
    for (int step = 0; step < 3000; ++step) {
        // Steps 0 to 249 are phase 0, 250 to 499 phase 1, 500 to 749 phase 2, 750 to 999 phase 3,
        // and step 1000 starts again at phase 0.
        const int phase = (step / 250) % 4;
        // In the ordered phases the index follows the step. Phase 2 starts at step 500 with index
        // 0; phase 3 starts at step 750 with index 50, runs to 99 and goes on from 0. With 250
        // steps for 100 handlers each index comes up at least twice, so repeated adds and removals
        // of absent handlers are exercised too.
        const std::size_t i =
            phase < 2 ? random() % kCount : static_cast<std::size_t>(step) % kCount;
        // Phase 0 adds in about eight steps of ten and phase 1 in about two, so the domain tends
        // to fill and then to drain while both operations stay mixed. Phase 2 adds at each step
        // and phase 3 removes at each step.
        const bool add = phase == 0   ? random() % 10 < 8
                         : phase == 1 ? random() % 10 < 2
                                      : phase == 2;
        if (add) {
            dispatcher().addDomainEventHandler(kDomain, &many[i]);
            registered.insert(i);
        } else {
            dispatcher().removeDomainEventHandler(kDomain, &many[i]);
            registered.erase(i);
        }
        order.clear();
        dispatcher().handleEvent(event(kDomain));
        // Checked after each step and fatal, so the first step that goes wrong is the one
        // reported, not the many that would differ because of it.
        ASSERT_EQ(order, std::vector<std::size_t>(registered.begin(), registered.end()))
            << "after step " << step;
    }
}

// A dispatch works through the handlers that were registered when it began. A handler removed
// while an event is being dispatched can therefore still be called for that event and must stay
// alive until the dispatch returns.
TEST_F(EventHandlerTest, RemovalDuringDispatchTakesEffectFromTheNextEvent) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);
    // The first handler removes itself and the second one while it runs.
    handlers[0].setAction([&] {
        // These calls need the dispatcher's lock, so they can succeed only because it is not held
        // while handlers run.
        dispatcher().removeDomainEventHandler(kDomain, &handlers[0]);
        dispatcher().removeDomainEventHandler(kDomain, &handlers[1]);
    });

    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::Handled);
    EXPECT_EQ(handlers[0].callCount(), 1);
    // Called although the first handler had already removed it.
    EXPECT_EQ(handlers[1].callCount(), 1);
    // The first removal left one handler in the domain; the second emptied it and so unsubscribed.
    EXPECT_EQ(manager->callCount("removeListener"), 1);

    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);
    EXPECT_EQ(handlers[1].callCount(), 1);
}

TEST_F(EventHandlerTest, HandlerExceptionReachesTheCallerWithoutTheLockHeld) {
    handlers[0].setAction([] { throw std::runtime_error("handler failed"); });
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);

    EXPECT_THROW(dispatcher().handleEvent(event(kDomain)), std::runtime_error);
    // The exception ends the dispatch: handlers at higher addresses are not called for that event.
    EXPECT_EQ(handlers[1].callCount(), 0);

    handlers[0].setAction(nullptr);
    // Would raise ImproperLockException if the failed dispatch had left the lock held by this
    // thread.
    dispatcher().removeDomainEventHandler(kDomain, &handlers[0]);
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::Handled);
    EXPECT_EQ(handlers[1].callCount(), 1);
}

// One handler object may serve several domains, and each registration is separate: leaving one
// domain must not affect the other.
TEST_F(EventHandlerTest, OneHandlerForTwoDomainsIsRemovedPerDomain) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kOtherDomain, &handlers[0]);
    publish(kDomain, 1);
    publish(kOtherDomain, 2);
    ASSERT_EQ(handlers[0].callCount(), 2);
    EXPECT_EQ(handlers[0].received()[1].domainId, kOtherDomain);

    dispatcher().removeDomainEventHandler(kDomain, &handlers[0]);
    publish(kDomain, 3);
    publish(kOtherDomain, 4);
    // Events 1, 2 and 4 arrived. Event 3 was published for the domain already left, so the third
    // record is event 4.
    EXPECT_EQ(handlers[0].callCount(), 3);
    EXPECT_EQ(handlers[0].received()[2].eventId, 4);
}

TEST_F(EventHandlerTest, RemoveDomainEventHandlersDropsTheDomainAndAsksForItsRemovalAlways) {
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);

    dispatcher().removeDomainEventHandlers(kDomain);
    // Two handlers go in one step, with a single request to the host for the domain.
    EXPECT_EQ(manager->callCount("removeListener"), 1);
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);

    // Without an entry the listener is still asked, and finds nothing subscribed.
    manager->forgetCalls();
    const auto lookups = access->requestedServices().size();
    dispatcher().removeDomainEventHandlers(kOtherDomain);
    EXPECT_EQ(manager->callCount("removeListener"), 0);
    EXPECT_EQ(access->requestedServices().size(), lookups + 1);
    // The listener went as far as asking the manager for domain ids before finding nothing to
    // remove.
    EXPECT_GT(manager->callCount("getDomainID"), 0);
}

// Three registrations over two domains, made with the higher id first, so neither the number of
// handlers nor the order of adding can produce the expected result.
TEST_F(EventHandlerTest, RemoveAllEventHandlerUnsubscribesEveryDomainInAscendingOrder) {
    dispatcher().addDomainEventHandler(kOtherDomain, &handlers[0]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);
    dispatcher().addDomainEventHandler(kDomain, &handlers[0]);
    const auto lookups = access->requestedServices().size();

    dispatcher().removeAllEventHandler();

    // The default listener is asked once per domain.
    EXPECT_EQ(access->requestedServices().size(), lookups + 2);
    const auto removals = manager->calls("removeListener");
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0].id, kDomain);
    EXPECT_EQ(removals[1].id, kOtherDomain);
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::NotHandled);
    EXPECT_EQ(dispatcher().handleEvent(event(kOtherDomain)), Status::NotHandled);
}

// The sweep drops each domain as its unsubscription succeeds and stops at the first refusal, so
// what remains is consistent and a later call can resume from there.
TEST_F(EventHandlerTest, ARefusedUnsubscriptionInRemoveAllKeepsThatDomainForALaterRemoveAll) {
    const std::int64_t domains[] = {5101, 5102, 5103};
    RecordingEventHandler perDomain[3];
    for (int i = 0; i < 3; ++i) dispatcher().addDomainEventHandler(domains[i], &perDomain[i]);
    const std::int64_t refused = domains[1];
    manager->onUnsubscribe([&] {
        if (manager->calls("removeListener").back().id == refused) {
            throw std::runtime_error("host refused");
        }
    });
    auto removedIds = [&] {
        std::vector<std::int64_t> ids;
        for (const auto& call : manager->calls("removeListener")) ids.push_back(call.id);
        return ids;
    };

    EXPECT_THROW(dispatcher().removeAllEventHandler(), std::runtime_error);

    // Unsubscribed before the refusal: gone from the host and the registry. The refused domain
    // and the one not reached yet stay subscribed and registered, and their handlers still run.
    EXPECT_EQ(removedIds(), (std::vector<std::int64_t>{domains[0], refused}));
    EXPECT_EQ(dispatcher().handleEvent(event(domains[0])), Status::NotHandled);
    // The events are numbered 20, 21 and 22 in domain order, so the handler of the refused domain,
    // at index 1, must receive 21. The first domain is no longer subscribed, and its event reaches
    // nobody.
    for (int i = 0; i < 3; ++i) publish(domains[i], 20 + i);
    EXPECT_EQ(perDomain[0].callCount(), 0);
    ASSERT_EQ(perDomain[1].callCount(), 1);
    EXPECT_EQ(perDomain[1].received()[0].eventId, 21);
    EXPECT_EQ(perDomain[2].callCount(), 1);
    EXPECT_EQ(manager->subscriptions(domains[0], initializer), 0);
    EXPECT_EQ(manager->subscriptions(refused, initializer), 1);
    EXPECT_EQ(manager->subscriptions(domains[2], initializer), 1);

    manager->onUnsubscribe(nullptr);
    dispatcher().removeAllEventHandler();

    // Both sweeps in order: 5101 and the refused 5102 from the first, then 5102 again and 5103
    // from the second. 5101 is not asked for twice.
    EXPECT_EQ(removedIds(), (std::vector<std::int64_t>{domains[0], refused, refused, domains[2]}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->subscriptions(domains[i], initializer), 0);
        EXPECT_EQ(dispatcher().handleEvent(event(domains[i])), Status::NotHandled);
    }
    EXPECT_EQ(perDomain[1].callCount(), 1);
}

// The lock is held while the host is asked to subscribe, and it is not recursive: a host that
// calls back into the dispatcher on the same thread gets an exception rather than a deadlock.
TEST_F(EventHandlerTest, LockingAgainFromAHostCallbackRaisesImproperLockAndKeepsTheRegistry) {
    // The host delivers an event from inside the subscribe call, on the subscribing thread.
    int callbacks = 0;
    manager->onSubscribe([&] {
        ++callbacks;
        dispatcher().handleEvent(event(kDomain));
    });

    // Raised by the inner handleEvent, it leaves through the host's subscribe call and then
    // through the add.
    EXPECT_THROW(dispatcher().addDomainEventHandler(kDomain, &handlers[0]), ImproperLockException);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(handlers[0].callCount(), 0);

    // The handler stays registered, the lock is free, and the domain was not marked subscribed,
    // so the next registration subscribes it again.
    manager->onSubscribe(nullptr);
    // The handler was stored before the host was asked to subscribe, so a direct dispatch finds it
    // although the add failed.
    EXPECT_EQ(dispatcher().handleEvent(event(kDomain)), Status::Handled);
    dispatcher().addDomainEventHandler(kDomain, &handlers[1]);
    // One call that ended in the exception and one from the second handler's add, which subscribes
    // although the domain already had a handler.
    EXPECT_EQ(manager->callCount("addChannelListener"), 2);
    dispatcher().removeDomainEventHandler(kDomain, &handlers[0]);
    dispatcher().removeDomainEventHandler(kDomain, &handlers[1]);
    EXPECT_EQ(manager->callCount("removeListener"), 1);
}

// The inner add fails on taking the lock, before it touches the registry or the host. The outer
// add differs: its handler is already stored when the exception passes through it.
TEST_F(EventHandlerTest, AnAddFromAHostCallbackRaisesImproperLockBeforeChangingAnything) {
    manager->onSubscribe([&] { dispatcher().addDomainEventHandler(kOtherDomain, &handlers[1]); });

    EXPECT_THROW(dispatcher().addDomainEventHandler(kDomain, &handlers[0]), ImproperLockException);

    manager->onSubscribe(nullptr);
    EXPECT_EQ(dispatcher().handleEvent(event(kOtherDomain)), Status::NotHandled);
    EXPECT_EQ(manager->subscriptions(kOtherDomain, initializer), 0);
}

// Checks each named add and remove against its key through a table of member pointers, so a pair
// tied to the wrong domain, or an add and a remove that disagree, fails under its own key.
TEST_F(EventHandlerTest, NamedPairsRegisterUnderTheDomainOfTheirKey) {
    using Operation = void (EventHandler::*)(orvo::kelda::plugin::dromla::IZELEventHandler*);
    struct Pair {
        Operation add;
        Operation remove;
        const char* key;
    };
    const Pair pairs[] = {
        {&EventHandler::addFilterChangeEventHandler, &EventHandler::removeFilterChangeEventHandler,
         "orvo.kelda.appfw.PickFilterEvent"},
        {&EventHandler::addGeomPluginEventHandler, &EventHandler::removeGeomPluginEventHandler,
         "GeomPluginEventDomain"},
        {&EventHandler::addGeomPluginModelDisplayEventHandler,
         &EventHandler::removeGeomPluginModelDisplayEventHandler,
         "orvo.kelda.plugin.geometry.ModelDisplayService"},
        {&EventHandler::addGeomPluginODMEventHandler,
         &EventHandler::removeGeomPluginODMEventHandler, "Tarvex.Plugins.GeomPlugin.OnDisplayMenu"},
        {&EventHandler::addMissionChangeEventHandler,
         &EventHandler::removeMissionChangeEventHandler, "orvo.kelda.appfw.Missions"},
        {&EventHandler::addModeChangeEventHandler, &EventHandler::removeModeChangeEventHander,
         "orvo.kelda.appfw.Modes"},
        {&EventHandler::addModelPersistenceEventHandler,
         &EventHandler::removeModelPersistenceEventHandler, "orvo.kelda.appfw.ModelPersistence"},
        {&EventHandler::addModelingPluginEventHandler,
         &EventHandler::removeModelingPluginEventHandler, "ORVO.Tarvex.Plugins.ModelingPlugin"},
        {&EventHandler::addMotionPluginEventHandler, &EventHandler::removeMotionPluginEventHandler,
         "orvo.kelda.plugin.motion"},
        {&EventHandler::addODMModeEventHandler, &EventHandler::removeODMModeEventHandler,
         "orvo.kelda.appfw.PluginODMDomain"},
        {&EventHandler::addPivotEventHandler, &EventHandler::removePivotEventHandler,
         "orvo.kelda.appfw.PivotDataFW"},
        {&EventHandler::addPostPluginEventHandler, &EventHandler::removePostPluginEventHandler,
         "ORVO.PostPluginDomain"},
        {&EventHandler::addProcessorEventHandler, &EventHandler::removeProcessorEventHandler,
         "orvo.kelda.appfw.CmdProcessor"},
        {&EventHandler::addRestorePanelValueToDefaultEventHandler,
         &EventHandler::removeRestorePanelValueToDefaultEventHandler,
         "orvo.kelda.appfw.RestorePanelValueToDefaultDomainName"},
        {&EventHandler::addSelectionEventHandler, &EventHandler::removeSelectionEventHandler,
         "orvo.kelda.appfw.SelectionManagerEvent"},
    };
    // Other host components made the lookup-only domains.
    for (const Pair& pair : pairs) manager->defineDomain(pair.key);

    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.key);
        const std::int64_t id = manager->domainId(pair.key);
        // Drops the calls of the earlier pairs, so the sizes below count this pair alone.
        manager->forgetCalls();
        (dispatcher().*pair.add)(&handlers[0]);
        // These domains are subscribed through addListener, unlike the bare ids of the other
        // tests, which go through addChannelListener.
        const auto subscriptions = manager->calls("addListener");
        ASSERT_EQ(subscriptions.size(), 1u);
        EXPECT_EQ(subscriptions[0].id, id);
        EXPECT_EQ(dispatcher().handleEvent(event(id)), Status::Handled);

        (dispatcher().*pair.remove)(&handlers[0]);
        const auto removals = manager->calls("removeListener");
        ASSERT_EQ(removals.size(), 1u);
        EXPECT_EQ(removals[0].id, id);
        EXPECT_EQ(dispatcher().handleEvent(event(id)), Status::NotHandled);
    }
    // Fifteen pairs with one handled event each; the dispatch after each removal must not have
    // reached the handler.
    EXPECT_EQ(handlers[0].callCount(), 15);
}

TEST_F(EventHandlerTest, GuiHandlerIsRegisteredUnderTheGuiChannelIdAndSubscribedAsAChannel) {
    constexpr std::int64_t kGuiChannel = 9090;
    // Must be in place before the add, which takes the domain id from the executive's channel id
    // instead of a fixed key.
    serveGuiExecutive(kGuiChannel);

    dispatcher().addGuiEventHandler(&handlers[0]);
    const auto subscriptions = manager->calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].id, kGuiChannel);
    EXPECT_EQ(subscriptions[0].mode, 2);

    publish(kGuiChannel, 12);
    ASSERT_EQ(handlers[0].callCount(), 1);
    EXPECT_EQ(handlers[0].received()[0].eventId, 12);

    dispatcher().removeGuiEventHandler(&handlers[0]);
    const auto removals = manager->calls("removeListener");
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].id, kGuiChannel);
}

TEST_F(EventHandlerTest, ViewportSizeIsZeroAndZero) {
    // Different non-zero starting values, so zeros afterwards can come only from the call writing
    // both arguments.
    std::int32_t first = 5;
    std::int32_t second = 6;
    dispatcher().viewportSize(first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
