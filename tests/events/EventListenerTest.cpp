// Host subscriptions of a listener: the listen table, channels, and the default listener.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/EventListener.h"
#include "tests/events/EventHostFixture.h"
#include "tests/support/RecordingEventHandler.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::plugin::dromla::EventListener;

// Opens the table refresh to the tests.
class TableListener : public EventListener {
public:
    using EventListener::EventListener;
    using EventListener::initialize;
};

// What a subscription for one domain must look like. The tests compare the event types as a whole
// vector, so their order counts as well as their values.
struct Row {
    // The listen members share this signature but disregard the argument; the domain comes from
    // the key each one carries.
    void (EventListener::*member)(std::int64_t);
    const char* key;
    // May be empty, as for the modeling plugin, and the empty list is then what the manager must
    // receive.
    std::vector<std::int32_t> eventTypes;
    std::int32_t mode;
};

// The expected listen table, kept apart from the one under test so that a changed key, type list
// or mode shows up as a failure. It is built on the first call and shared by the tests, which read
// it through a const reference.
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {&EventListener::listenSelectionEvent, "orvo.kelda.appfw.SelectionManagerEvent", {1, 2}, 2},
        {&EventListener::listenMotionPluginEvent, "orvo.kelda.plugin.motion", {1, 2}, 2},
        {&EventListener::listenModelingPluginEvent, "ORVO.Tarvex.Plugins.ModelingPlugin", {}, 2},
        {&EventListener::listenEntityDomainEvent,
         "orvo.kelda.appfw.Entity",
         {1, 3, 2, 9, 10, 15},
         2},
        {&EventListener::listenUndoRedoEvent, "orvo.kelda.appfw.UndoRedoFWEvent", {2, 3, 5, 6}, 2},
        {&EventListener::listenPivotDomainEvent,
         "orvo.kelda.appfw.PivotDataFW",
         {1001, 1002, 1003, 1004, 1006, 3002},
         3},
        {&EventListener::listenModesDomainEvent, "orvo.kelda.appfw.Modes", {1, 2}, 3},
        {&EventListener::listenFilterDomainEvent, "orvo.kelda.appfw.PickFilterEvent", {1000}, 3},
        {&EventListener::listenModelPersistenceDomainEvent,
         "orvo.kelda.appfw.ModelPersistence",
         {1, 5, 20, 30, 21},
         3},
        {&EventListener::listenPluginOptsDomainEvent,
         "orvo.kelda.appfw.PluginOptionsEvents",
         {300, 400},
         3},
        {&EventListener::listenPostPluginDomainEvent,
         "ORVO.PostPluginDomain",
         {4001, 4002, 4003, 4004, 4005},
         2},
        {&EventListener::listenProcessorDomainEvent, "orvo.kelda.appfw.CmdProcessor", {4, 5}, 2},
        {&EventListener::listenGeomPluginEvent, "GeomPluginEventDomain", {115}, 2},
        {&EventListener::listenGeomPluginODMEvent,
         "Tarvex.Plugins.GeomPlugin.OnDisplayMenu",
         {1001},
         2},
        {&EventListener::listenGeomPluginModelDisplayEvent,
         "orvo.kelda.plugin.geometry.ModelDisplayService",
         {100},
         2},
        {&EventListener::listenODMModeDomainEvent, "orvo.kelda.appfw.PluginODMDomain", {1, 2}, 2},
        {&EventListener::listenRestorePanelValueToDefaultDomainEvent,
         "orvo.kelda.appfw.RestorePanelValueToDefaultDomainName",
         {1},
         2},
        {&EventListener::listenMissionChangeDomainEvent, "orvo.kelda.appfw.Missions", {1}, 2},
    };
    return table;
}

// Each test builds its own EventListener around the fixture's initializer and reads the calls the
// fake manager recorded. A listener remembers which ids it has subscribed, and most of the tests
// check when that memory causes or prevents a host call. The last ones reach the default listener
// through the dispatcher instead.
class EventListenerTest : public EventHostFixture {
protected:
    // The base comes first because it creates the manager. The domains must exist before a
    // listener looks them up: an unknown one comes back as 0 and gets no usable row.
    void SetUp() override {
        EventHostFixture::SetUp();
        for (const Row& row : rows()) manager->defineDomain(row.key);
    }
    // Makes a new handle to the initializer on each call, so a listener built from it holds its
    // own reference, and subscriptions recorded by the manager can be compared with the
    // initializer pointer.
    EventListener::ListenerHandle listenerHandle() {
        return initializer->handle<ZEL::Framework::ZELIEventListenerInterface>();
    }
    // Unsubscribes what a test's own instance subscribed, for the host's reference balance.
    void finish(EventListener& listener) { listener.removeAllListener(); }
};

TEST_F(EventListenerTest, AnIdWithATableRowSubscribesOnceWithThatRowsTypesAndMode) {
    TableListener listener(listenerHandle());
    // Resolves the keys of the table to ids. listenDomainEvent() is given a bare id and can match
    // it to a row only after this.
    listener.initialize();
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.key);
        const std::int64_t id = manager->domainId(row.key);
        manager->forgetCalls();

        listener.listenDomainEvent(id);
        // The repeat finds the id marked as subscribed and makes no host call, which is why one
        // recorded subscription is expected for two calls.
        listener.listenDomainEvent(id);

        const auto subscriptions = manager->calls("addListener");
        ASSERT_EQ(subscriptions.size(), 1u);
        EXPECT_EQ(subscriptions[0].id, id);
        EXPECT_EQ(subscriptions[0].eventTypes, row.eventTypes);
        EXPECT_EQ(subscriptions[0].mode, row.mode);
        EXPECT_EQ(subscriptions[0].listener, initializer);
        // The two kinds of subscription exclude each other: an id with a row must not be
        // subscribed as a channel as well.
        EXPECT_EQ(manager->callCount("addChannelListener"), 0);
    }
    finish(listener);
}

TEST_F(EventListenerTest, EachListenMemberSubscribesItsOwnDomainWhateverItIsGiven) {
    // No table refresh here: a listen member looks its own domain up when called, so it works on a
    // fresh listener.
    EventListener listener(listenerHandle());
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.key);
        manager->forgetCalls();

        (listener.*row.member)(-1);
        (listener.*row.member)(-1);

        // The second call looks the domain up again but does not subscribe again.
        EXPECT_EQ(manager->calls("getDomainID").size(), 2u);
        const auto subscriptions = manager->calls("addListener");
        ASSERT_EQ(subscriptions.size(), 1u);
        // The members were given -1. Seeing the id that belongs to the key shows the argument had
        // no influence.
        EXPECT_EQ(subscriptions[0].id, manager->domainId(row.key));
        EXPECT_EQ(subscriptions[0].eventTypes, row.eventTypes);
        EXPECT_EQ(subscriptions[0].mode, row.mode);
    }
    finish(listener);
}

TEST_F(EventListenerTest, AnIdWithoutARowSubscribesAsAChannelWithModeTwoOnce) {
    // A domain the manager knows by name but the table does not list. Being known to the host is
    // not enough to get a row.
    const std::int64_t studyManager =
        manager->defineDomain("ORVO.Plugins.ModelingPlugin.StudyManager");
    TableListener listener(listenerHandle());
    listener.initialize();
    // The second id, 777, was never defined as a domain at all. Both have to end up on the same
    // channel path.
    for (const std::int64_t id : {studyManager, std::int64_t{777}}) {
        SCOPED_TRACE(id);
        manager->forgetCalls();

        listener.listenDomainEvent(id);
        listener.listenDomainEvent(id);

        const auto subscriptions = manager->calls("addChannelListener");
        ASSERT_EQ(subscriptions.size(), 1u);
        EXPECT_EQ(subscriptions[0].id, id);
        EXPECT_EQ(subscriptions[0].mode, 2);
        EXPECT_EQ(subscriptions[0].listener, initializer);
        EXPECT_EQ(manager->callCount("addListener"), 0);
    }
    finish(listener);
}

TEST_F(EventListenerTest, ADomainTheHostDoesNotKnowHasNoRowAndZeroIsAChannel) {
    // A second manager without any of the domains SetUp() defined, put in the place of the
    // fixture's own so that the table refresh finds the lookup-only ones missing.
    FakeEventManager& fresh = make<FakeEventManager>("FreshEventManager");
    install(Corvelle::eventManager_, fresh);
    TableListener listener(listenerHandle());
    listener.initialize();

    // The lookup-only domains came back as 0; the selection domain has no row then.
    listener.listenDomainEvent(0);
    const auto subscriptions = fresh.calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(subscriptions[0].id, 0);
    EXPECT_EQ(fresh.callCount("addListener"), 0);

    // Once another component made the domain, a refresh gives it its row.
    const std::int64_t selection = fresh.defineDomain("orvo.kelda.appfw.SelectionManagerEvent");
    // Without the second refresh the table would still hold the failed lookup, and the new id
    // would be subscribed as a channel.
    listener.initialize();
    listener.listenDomainEvent(selection);
    // Stops the test on a mismatch, since the next line reads the first recorded call.
    ASSERT_EQ(fresh.callCount("addListener"), 1);
    EXPECT_EQ(fresh.calls("addListener")[0].eventTypes, (std::vector<std::int32_t>{1, 2}));
    listener.removeAllListener();
    // The fixture's tear-down clears its own manager and knows nothing of this one, so its
    // subscriptions are dropped here.
    fresh.dropSubscriptions();
}

// A removal is passed on only for an id this listener has marked, and it clears the mark. Of the
// two removals of 4242 one reaches the host, and a later listen call starts over.
TEST_F(EventListenerTest, RemovingAnIdNeverSubscribedCallsNothingAndRemovalAllowsANewSubscription) {
    EventListener listener(listenerHandle());
    listener.removeDomainListener(4242);
    EXPECT_TRUE(manager->calls().empty());

    listener.listenDomainEvent(4242);
    listener.removeDomainListener(4242);
    listener.removeDomainListener(4242);
    const auto removals = manager->calls("removeListener");
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].id, 4242);
    EXPECT_EQ(removals[0].listener, initializer);

    listener.listenDomainEvent(4242);
    EXPECT_EQ(manager->callCount("addChannelListener"), 2);
    finish(listener);
}

// A refusal is an answer from the host, not an exception, and the listener does not look at it.
// Its marks record which calls were made, not which ones succeeded.
TEST_F(EventListenerTest, HostRefusalsAreNotSeenAndTheMarksFollowTheCallsMade) {
    TableListener listener(listenerHandle());
    listener.initialize();
    const std::int64_t modes = manager->domainId("orvo.kelda.appfw.Modes");
    for (const char* operation : {"addListener", "addChannelListener", "removeListener"}) {
        manager->answerWith(operation, 2147483647, "refused");
    }

    // Refused subscriptions count as made: the repeats call nothing.
    listener.listenDomainEvent(modes);
    listener.listenDomainEvent(modes);
    listener.listenDomainEvent(4343);
    listener.listenDomainEvent(4343);
    EXPECT_EQ(manager->callCount("addListener"), 1);
    EXPECT_EQ(manager->callCount("addChannelListener"), 1);

    // A refused removal unmarks all the same: the next listen call subscribes again.
    listener.removeDomainListener(4343);
    listener.removeDomainListener(4343);
    EXPECT_EQ(manager->callCount("removeListener"), 1);
    // The mark for 4343 went with the refused removal, so this counts as a first subscription and
    // raises the channel count from 1 to 2.
    listener.listenDomainEvent(4343);
    EXPECT_EQ(manager->callCount("addChannelListener"), 2);
    finish(listener);
    // The removals made by finish() are still answered with a refusal, so the manager's own record
    // is cleared directly.
    manager->dropSubscriptions();
}

TEST_F(EventListenerTest, RemoveAllListenerUnsubscribesInAscendingOrder) {
    EventListener listener(listenerHandle());
    // Subscribed as 30, 10, 20, so neither the order of subscription nor its reverse gives the
    // expected 10, 20, 30.
    listener.listenDomainEvent(30);
    listener.listenDomainEvent(10);
    listener.listenDomainEvent(20);

    listener.removeAllListener();
    std::vector<std::int64_t> ids;
    for (const auto& call : manager->calls("removeListener")) ids.push_back(call.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{10, 20, 30}));

    // The first pass cleared the marks, so a second one has nothing to remove and the count stays
    // at 3.
    listener.removeAllListener();
    EXPECT_EQ(manager->callCount("removeListener"), 3);
}

// With no event manager a listen call does nothing and, above all, leaves no mark. A mark set here
// would block the real subscription once a manager is there.
TEST_F(EventListenerTest, WithoutAnEventManagerNothingIsCalledOrMarked) {
    EventListener listener(listenerHandle());
    Corvelle::eventManager_.reset();

    listener.listenDomainEvent(55);
    // Takes the path of a listen member, which has to look its domain up first and so needs the
    // manager even earlier than the plain id does.
    listener.listenEntityDomainEvent(0);

    install(Corvelle::eventManager_, *manager);
    EXPECT_TRUE(manager->calls().empty());
    // The same id as before. It reaches the host only because the call without a manager did not
    // mark it.
    listener.listenDomainEvent(55);
    EXPECT_EQ(manager->callCount("addChannelListener"), 1);
    finish(listener);
}

// Copying duplicates the set of marks and shares the listener object by reference count. From then
// on each instance answers for its own marks, so the copies do not see what the others subscribe
// or remove.
TEST_F(EventListenerTest, CopiesShareTheListenerButNotTheirBookkeeping) {
    EventListener original(listenerHandle());
    original.listenDomainEvent(61);
    // Already includes the handle held by the original; the checks below count from here.
    const int references = initializer->refCount();
    {
        EventListener copy(original);
        EXPECT_EQ(initializer->refCount(), references + 1);
        {
            // Starts with an empty handle, so the assignment has to add a reference: the copy and
            // this one make two above the baseline.
            EventListener assigned(EventListener::ListenerHandle{});
            assigned = copy;
            EXPECT_EQ(initializer->refCount(), references + 2);
        }
        EXPECT_EQ(initializer->refCount(), references + 1);

        copy.listenDomainEvent(61);  // known to the copy: no call
        copy.listenDomainEvent(62);
        // One call for 61 by the original and one for 62 by the copy. The copy inherited the mark
        // for 61 and skipped it.
        EXPECT_EQ(manager->callCount("addChannelListener"), 2);
        copy.removeDomainListener(62);
    }
    // The original never heard of 62, and still holds 61.
    original.removeDomainListener(62);
    original.removeDomainListener(61);
    const auto removals = manager->calls("removeListener");
    // 62 was removed by the copy and 61 by the original. The copy still had 61 marked when it was
    // destroyed, so a third entry here would mean that destruction unsubscribes.
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_EQ(removals[0].id, 62);
    EXPECT_EQ(removals[1].id, 61);
}

// Goes through the dispatcher, because the default listener is what the dispatcher uses when it
// subscribes a domain.
TEST_F(EventListenerTest, TheDefaultListenerIsTheInitializerService) {
    RecordingEventHandler handler;
    EventHandler::instance()->addDomainEventHandler(8001, &handler);

    EXPECT_EQ(access->requestedServices().back(), DromlaPluginInitializer::kServiceName);
    ASSERT_EQ(manager->callCount("addChannelListener"), 1);
    EXPECT_EQ(manager->calls("addChannelListener")[0].listener, initializer);
}

TEST_F(EventListenerTest, AMissingInitializerIsAskedForAgainAndNothingIsMarkedMeanwhile) {
    // Has no service set, so the lookup of the initializer is made and finds nothing.
    FakeServiceAccess& empty = make<FakeServiceAccess>();
    Corvelle::zelServiceAccess_ = &empty;
    RecordingEventHandler handler;

    EventHandler::instance()->addDomainEventHandler(8002, &handler);
    const auto blind = manager->calls("addChannelListener");
    ASSERT_EQ(blind.size(), 1u);
    // The host is called even though no listener was found, and it receives null. Such a call must
    // not count as a subscription.
    EXPECT_EQ(blind[0].listener, nullptr);

    // The plug-in's service appears: the next use finds it and subscribes with it.
    Corvelle::zelServiceAccess_ = access;
    // The same handler again. The registry keeps its one entry, but the listener is asked anew,
    // and this time it has an object to subscribe.
    EventHandler::instance()->addDomainEventHandler(8002, &handler);
    const auto subscriptions = manager->calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 2u);
    EXPECT_EQ(subscriptions[1].listener, initializer);

    publish(8002, 3);
    // Called once although it was added twice, and the event arrives through the second
    // subscription, the one that carries the initializer.
    EXPECT_EQ(handler.callCount(), 1);
    ASSERT_EQ(initializer->deliveries().size(), 1u);
}

TEST_F(EventListenerTest, WithoutServiceAccessTheLookupIsSkipped) {
    // No access object at all, in contrast to the test before, where one exists but does not have
    // the service.
    Corvelle::zelServiceAccess_ = nullptr;
    RecordingEventHandler handler;

    EventHandler::instance()->addDomainEventHandler(8004, &handler);

    EXPECT_TRUE(access->requestedServices().empty());
    ASSERT_EQ(manager->callCount("addChannelListener"), 1);
    EXPECT_EQ(manager->calls("addChannelListener")[0].listener, nullptr);
}

TEST_F(EventListenerTest, AnInitializerThatIsNoListenerCountsAsMissing) {
    FakeGuiExecutive& notAListener = make<FakeGuiExecutive>();
    // The right service name with an object that does not offer the listener interface, so the
    // lookup succeeds and the conversion does not.
    access->setService(DromlaPluginInitializer::kServiceName, notAListener);
    RecordingEventHandler handler;

    EventHandler::instance()->addDomainEventHandler(8003, &handler);
    access->setService(DromlaPluginInitializer::kServiceName, *initializer);
    EventHandler::instance()->addDomainEventHandler(8003, &handler);

    const auto subscriptions = manager->calls("addChannelListener");
    ASSERT_EQ(subscriptions.size(), 2u);
    EXPECT_EQ(subscriptions[0].listener, nullptr);
    EXPECT_EQ(subscriptions[1].listener, initializer);
    // The reference taken during the failed conversion must have been given back; a count above 0
    // would show that it was kept.
    EXPECT_EQ(notAListener.refCount(), 0);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
