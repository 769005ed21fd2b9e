#include "Utilities/runtime/ScopeWait.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeTransactionBroker.h"
#include "fakehost/FakeTransactionBrokerFactory.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerFactoryInterface.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::FakeEventManager;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakeTransactionBroker;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::ScopeWait;

// The access fake is registered under this key, so it is reached by a provider lookup, unlike the
// factory.
const char* const kAppExecutiveKey = "orvo.kelda.appfw.AppExecutive";
// SetUp defines this domain in the event manager, and the wait test checks that ScopeWait asks for
// the same name.
const char* const kWaitDomain = "orvo.kelda.appfw.CmdProcessor";

// Whether and when a broker creation throws: before the broker field is filled, or after.
enum class CreationFailure { None, BeforeFilling, AfterFilling };

// A factory whose creation can be made to throw.
class FailingBrokerFactory : public dromla::testing::FakeTransactionBrokerFactory {
public:
    // The setting stays in force for later creations until it is changed again.
    void failCreation(CreationFailure failure) noexcept { m_failure = failure; }

    // With AfterFilling the base class runs first, so the caller already holds a broker reference
    // when the exception reaches it. That is the case where a cleanup could wrongly end a
    // transaction that never began.
    void createBroker(
        ZEL::ZELResult_24_8& result,
        ZEL::ZELSmartPointer<orvo::kelda::appfw::ZELITransactionBrokerInterface>* broker) override {
        if (m_failure == CreationFailure::BeforeFilling)
            throw std::runtime_error("creation failed");
        FakeTransactionBrokerFactory::createBroker(result, broker);
        if (m_failure == CreationFailure::AfterFilling) throw std::runtime_error("creation failed");
    }

private:
    CreationFailure m_failure = CreationFailure::None;
};

// Framework access that also notes, for the journal, every event sent and whether it carried
// data.
class JournalingAccess : public FakeFrameworkAccess {
public:
    // Keeps a reference, not a copy, so the events land in the same vector as the broker's calls.
    explicit JournalingAccess(std::vector<std::string>& journal) : m_journal(journal) {}

    void sendEvent(ZEL::ZELResult_24_8& result, std::string receiver,
                   const ZEL::Framework::ZELEvent& event, bool flag) override {
        // Written before the call is passed on, so the entry marks the moment ScopeWait made the
        // call.
        m_journal.push_back("event " + std::to_string(event.eventId));
        // Either a value or a marshaller is enough to count, so an event with a marshaller but an
        // empty value is noticed too.
        if (event.data.hasValue() || event.data.marshaller() != nullptr) ++eventsWithData;
        FakeFrameworkAccess::sendEvent(result, std::move(receiver), event, flag);
    }

    int eventsWithData = 0;

private:
    std::vector<std::string>& m_journal;
};

class ScopeWaitTest : public ServiceHostFixture {
protected:
    // Links the fakes to each other but installs neither the access nor the factory. A test can
    // therefore still change them, or leave one out to play a host that lacks it.
    void SetUp() override {
        ServiceHostFixture::SetUp();
        access = &make<JournalingAccess>(journal);
        events = &make<FakeEventManager>();
        broker = &make<FakeTransactionBroker>();
        factory = &make<FailingBrokerFactory>();
        // The id given out here is what the sent events must carry later.
        domainId = events->defineDomain(kWaitDomain);
        access->setEventManager(events);
        // Broker calls go into the journal with a prefix, for example "broker begin". The failure
        // suite sets its own callback in place of this one.
        broker->onCall([this](const std::string& call) { journal.push_back("broker " + call); });
        factory->setBroker(broker);
    }

    void installAccess() { installService(kAppExecutiveKey, *access); }
    // The factory goes straight into the host's static field, so no provider request is made for
    // it.
    void installFactory() { install(Corvelle::transactionBrokerFactory_, *factory); }

    // Returns the ids in the order they were sent; the comparisons below rely on that order.
    std::vector<std::int32_t> sentIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& event : access->sentEvents()) ids.push_back(event.eventId);
        return ids;
    }

    std::vector<std::string> journal;
    JournalingAccess* access = nullptr;
    FakeEventManager* events = nullptr;
    FakeTransactionBroker* broker = nullptr;
    FailingBrokerFactory* factory = nullptr;
    std::int64_t domainId = 0;
};

TEST_F(ScopeWaitTest, NeitherWaitNorTransactionMakesNoHostCall) {
    installAccess();
    installFactory();
    { ScopeWait wait(false, false); }
    // Both fakes are installed, so these zeros show that ScopeWait did not even look for its
    // services, not merely that it found none.
    EXPECT_TRUE(provider().requestedKeys().empty());
    EXPECT_EQ(access->castCalls(), 0);
    EXPECT_EQ(factory->castCalls(), 0);
    EXPECT_EQ(factory->creations(), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScopeWaitTest, WaitSendsStartAndEndToTheCommandSubsystem) {
    installAccess();
    installFactory();
    {
        ScopeWait wait(true, false);
        // Checked while the wait is alive: only 20 has gone out, so the 21 found below must come
        // from the destructor.
        EXPECT_EQ(sentIds(), (std::vector<std::int32_t>{20}));
    }
    const auto sent = access->sentEvents();
    // Must stop the test on a mismatch, because sent[0] and sent[1] are read below.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& event : sent) {
        EXPECT_EQ(event.receiver, "appfw.CommandSS");
        EXPECT_EQ(event.domainId, domainId);
        EXPECT_FALSE(event.flag);
    }
    EXPECT_EQ(sent[0].eventId, 20);
    EXPECT_EQ(sent[1].eventId, 21);
    EXPECT_EQ(access->eventsWithData, 0);
    // The domain id is asked for once for each event: the destructor repeats the lookup and does
    // not reuse the constructor's id.
    EXPECT_EQ(events->callCount("getDomainID"), 2);
    ASSERT_FALSE(events->calls("getDomainID").empty());
    EXPECT_EQ(events->calls("getDomainID")[0].name, kWaitDomain);
    EXPECT_EQ(factory->creations(), 0);
}

TEST_F(ScopeWaitTest, TransactionBeginsAtTheStartAndEndsAtTheEnd) {
    installAccess();
    installFactory();
    {
        ScopeWait wait(false, true);
        // No "broker end" yet, since the object still lives.
        EXPECT_EQ(journal, (std::vector<std::string>{"broker begin"}));
        EXPECT_EQ(broker->refCount(), 1) << "the wait keeps the broker";
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"broker begin", "broker end"}));
    EXPECT_EQ(factory->creations(), 1);
    // The access is installed, so the missing events are due to the first flag being false.
    EXPECT_TRUE(access->sentEvents().empty());
}

TEST_F(ScopeWaitTest, WaitAndTransactionNestTheTransactionInsideTheWait) {
    installAccess();
    installFactory();
    { ScopeWait wait(true, true); }
    // The start event goes out before the begin, and the end event only after the end, so the
    // transaction lies wholly within the announced wait.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"event 20", "broker begin", "broker end", "event 21"}));
}

// Copying neither begins nor announces anything, but each object's destructor ends the broker and
// sends 21. With one original and one copy that gives one begin, two ends and the events 20, 21,
// 21.
TEST_F(ScopeWaitTest, EveryCopyEndsTheSharedBrokerAndAnnouncesTheEndAgain) {
    installAccess();
    installFactory();
    {
        ScopeWait original(true, true);
        {
            ScopeWait copy(original);
            EXPECT_EQ(broker->refCount(), 2);
        }
        // The copy's destructor has already ended the transaction here, although the original is
        // still in scope.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"event 20", "broker begin", "broker end", "event 21"}));
    }
    EXPECT_EQ(broker->begins(), 1);
    EXPECT_EQ(broker->ends(), 2);
    EXPECT_EQ(sentIds(), (std::vector<std::int32_t>{20, 21, 21}));
    EXPECT_EQ(factory->creations(), 1);
}

TEST_F(ScopeWaitTest, CopyAssignmentTakesTheOtherWaitsBrokerAndFlag) {
    installAccess();
    installFactory();
    auto& otherBroker = make<FakeTransactionBroker>("other");
    {
        ScopeWait target(false, true);  // the first broker
        // Affects later creations only; target keeps the broker it was built with.
        factory->setBroker(&otherBroker);
        {
            const ScopeWait source(true, true);  // sends 20, begins the other broker
            // Target takes over the wait flag as well as the broker, so it will send an end event
            // although it was built without a wait.
            target = source;
            EXPECT_EQ(broker->refCount(), 0) << "the old broker was released";
            EXPECT_EQ(otherBroker.refCount(), 2);
            // Assigning an already shared broker must leave the count at 2, with no reference lost
            // or added.
            target = source;  // the same broker again: nothing changes
            EXPECT_EQ(otherBroker.refCount(), 2);
        }
        EXPECT_EQ(otherBroker.ends(), 1);
    }
    EXPECT_EQ(broker->begins(), 1);
    EXPECT_EQ(broker->ends(), 0) << "released by the assignment, never ended";
    EXPECT_EQ(otherBroker.ends(), 2);
    // Source sends 20 and the first 21. The second 21 is target's, owed to the flag it copied.
    EXPECT_EQ(sentIds(), (std::vector<std::int32_t>{20, 21, 21}));
}

TEST_F(ScopeWaitTest, UnknownDomainGivesDomainIdZero) {
    auto& emptyEvents = make<FakeEventManager>("no domains");
    // Replaces the manager linked in SetUp with one that knows no domain. The events are still
    // sent, only with id 0.
    access->setEventManager(&emptyEvents);
    installAccess();
    { ScopeWait wait(true, false); }
    const auto sent = access->sentEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].domainId, 0);
    EXPECT_EQ(sent[1].domainId, 0);
}

TEST_F(ScopeWaitTest, MissingHostPartsSkipTheirEffectOnly) {
    installFactory();
    { ScopeWait noAccess(true, true); }  // no framework access: the transaction still runs
    EXPECT_EQ(journal, (std::vector<std::string>{"broker begin", "broker end"}));

    journal.clear();
    // Without an event manager no event goes out at all, unlike an unknown domain, which still
    // sends with id 0.
    access->setEventManager(nullptr);
    installAccess();
    { ScopeWait noEvents(true, false); }
    EXPECT_TRUE(access->sentEvents().empty());

    factory->setBroker(nullptr);
    { ScopeWait noBroker(false, true); }
    // The first block made one creation and this one the second. The factory was asked but gave no
    // broker, so nothing was begun or ended.
    EXPECT_EQ(factory->creations(), 2);
    EXPECT_TRUE(journal.empty());

    Corvelle::transactionBrokerFactory_.reset();
    { ScopeWait noFactory(false, true); }
    // With the field empty there is no factory to ask, so the count stays at 2.
    EXPECT_EQ(factory->creations(), 2);
}

TEST_F(ScopeWaitTest, ServiceWithoutItsInterfaceMakesTheConstructorThrow) {
    access->refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1);
    installAccess();
    installFactory();
    EXPECT_ZEL_SYSTEM_EXCEPTION(ScopeWait(true, true), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.IFrameworkAccess failed. Object does not "
                                "implement the desired interface.");
    // The cast fails while the start event is being prepared, before the transaction part is
    // reached, so no broker is created.
    EXPECT_EQ(factory->creations(), 0);
}

TEST_F(ScopeWaitTest, RefusingFactoryAfterTheWaitStartStillAnnouncesTheEnd) {
    factory->refuseInterface<orvo::kelda::appfw::ZELITransactionBrokerFactoryInterface>(1);
    installAccess();
    installFactory();
    EXPECT_ZEL_SYSTEM_EXCEPTION(ScopeWait(true, true), 2010000001,
                                "Cast from interface ZEL.ZELIService to "
                                "orvo.kelda.appfw.ZELITransactionBrokerFactory failed. Object "
                                "does not implement the desired interface.");
    // C++ does not run the destructor of an object whose constructor threw, so the constructor
    // itself has to send 21 once 20 has gone out.
    EXPECT_EQ(sentIds(), (std::vector<std::int32_t>{20, 21}));
}

// Where the transaction part of the constructor throws, and what the host must have seen by the
// time the exception has left it.
struct ConstructorFailureRow {
    // Also becomes the suffix of the test name, so it may hold only characters that GoogleTest
    // accepts there.
    const char* name;
    CreationFailure creation;
    bool beginThrows;
    std::vector<std::string> journal;
    // Counts attempts: a begin that throws still counts as 1.
    int begins;
    int ends;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const ConstructorFailureRow& row, std::ostream* out) { *out << row.name; }

class ScopeWaitFailureTest : public ScopeWaitTest,
                             public ::testing::WithParamInterface<ConstructorFailureRow> {};

TEST_P(ScopeWaitFailureTest, AFailingConstructorEndsWhatItBegan) {
    const ConstructorFailureRow& row = GetParam();
    factory->failCreation(row.creation);
    broker->onCall([this, &row](const std::string& call) {
        // Logged before the throw, so a failing begin still appears in the expected journal.
        journal.push_back("broker " + call);
        if (row.beginThrows && call == "begin") throw std::runtime_error("begin failed");
    });
    installAccess();
    installFactory();
    // Only the fact of a throw is checked, not its type; what matters is the state left behind.
    EXPECT_ANY_THROW(ScopeWait(true, true));
    EXPECT_EQ(journal, row.journal);
    EXPECT_EQ(broker->begins(), row.begins);
    EXPECT_EQ(broker->ends(), row.ends);
    EXPECT_EQ(broker->refCount(), 0) << "the broker is released with the failed object";
}

// The rows differ in how far the constructor got. In BeginThrows, 20 is sent and the begin is
// recorded before it throws; the broker is then ended all the same and 21 follows, so begins and
// ends are both 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ScopeWaitFailureTest,
    ::testing::Values(ConstructorFailureRow{"CreationThrows",
                                            CreationFailure::BeforeFilling,
                                            false,
                                            {"event 20", "event 21"},
                                            0,
                                            0},
                      // The factory handed out a broker and then failed: that broker never began,
                      // so it is released without being ended.
                      ConstructorFailureRow{"CreationThrowsAfterFillingTheField",
                                            CreationFailure::AfterFilling,
                                            false,
                                            {"event 20", "event 21"},
                                            0,
                                            0},
                      ConstructorFailureRow{"BeginThrows",
                                            CreationFailure::None,
                                            true,
                                            {"event 20", "broker begin", "broker end", "event 21"},
                                            1,
                                            1}),
    [](const ::testing::TestParamInfo<ConstructorFailureRow>& info) { return info.param.name; });

TEST_F(ScopeWaitTest, DestructorSkipsTheEndEventWhenAccessRefusesThenAndStillEndsTheBroker) {
    installAccess();
    installFactory();
    {
        ScopeWait wait(true, true);
        // Has to come after construction, or the constructor itself would throw on the refused
        // cast.
        access->refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1);
    }
    // "event 21" is missing, yet the broker was ended and no exception left the destructor.
    EXPECT_EQ(journal, (std::vector<std::string>{"event 20", "broker begin", "broker end"}));
}

}  // namespace
