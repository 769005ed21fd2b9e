#include "Utilities/model/ModelHelper.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fakehost/EventPayloads.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeModelFlushTarget.h"
#include "fakehost/FakeModelManagement.h"
#include "fakehost/FakeObjectCounters.h"
#include "fakehost/FakeTrashBin.h"
#include "fakehost/FakeTrashBinFactory.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"
#include "orvo/kelda/plugin/baseplugin/ZELIModelManagementInterface.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::decodePersistenceRecord;
using dromla::testing::expectInChildProcess;
using dromla::testing::FakeEventManager;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakeModelFlushTarget;
using dromla::testing::FakeModelManagement;
using dromla::testing::FakeObjectCounters;
using dromla::testing::FakeTrashBin;
using dromla::testing::FakeTrashBinFactory;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::ModelHelper;

const char* const kAppExecutiveKey = "orvo.kelda.appfw.AppExecutive";
const char* const kModelManagementKey = "orvo.kelda.plugin.baseplugin.ModelManagement";
const char* const kTrashBinKey = "orvo.kelda.appfw.TrashBinFW";
const char* const kPersistenceDomain = "orvo.kelda.appfw.ModelPersistence";
const icu::UnicodeString kModelFile(u"C:/models/bracket.kmd");

// The model management service and the event manager are kept in function-local statics for the
// rest of the process, so every test runs its body in a child process of its own.
class ModelHelperTest : public ServiceHostFixture {
protected:
    // Creates and wires the fakes but installs none of them: a service counts as missing until the
    // test body installs it. That lets a test leave one out or add it too late.
    void SetUp() override {
        ServiceHostFixture::SetUp();
        access = &make<FakeFrameworkAccess>();
        management = &make<FakeModelManagement>();
        events = &make<FakeEventManager>();
        target = &make<FakeModelFlushTarget>();
        bin = &make<FakeTrashBin>();
        binFactory = &make<FakeTrashBinFactory>();
        // The id the fake hands out is kept so that tests can compare it with the domain id found
        // in a sent event, which shows that the domain was looked up by name.
        domainId = events->defineDomain(kPersistenceDomain);
        access->setModelFile(kModelFile);
        access->setFlushTarget(target);
        binFactory->setTrashBin(bin);

        // Four fakes share one journal, so one vector comparison checks the order across services.
        // The event manager is not wired to it; its getDomainID calls are checked through its own
        // call record.
        auto note = [this](const std::string& call) { journal.push_back(call); };
        access->onCall(note);
        management->onCall(note);
        target->onCall(note);
        bin->onCall(note);
    }

    // The whole host: framework access, model management, trash bin, event manager.
    void installHost() {
        installService(kAppExecutiveKey, *access);
        installService(kModelManagementKey, *management);
        installService(kTrashBinKey, *binFactory);
        install(Corvelle::eventManager_, *events);
    }

    // At the end of a child's body: once the library's service cache and the host's service
    // cache are emptied, the only references left are the two the library keeps for the process.
    void expectOnlyTheKeptHandles(int keptManagement, int keptEvents) {
        // Both caches must be emptied before counting, or their references would be added to the
        // kept ones. Pass 1 for management once a flush has obtained that service, and 1 for
        // events once a publication has obtained the event manager; otherwise pass 0.
        dromla::testing::resetLibraryServices();
        Corvelle::clear();
        EXPECT_EQ(management->refCount(), keptManagement);
        EXPECT_EQ(events->refCount(), keptEvents);
        // The total also covers the fakes that are not named here. With (1, 0) exactly one
        // reference may be left, so a leaked handle on the framework access, the flush target or
        // the trash bin makes it 2 and fails.
        EXPECT_EQ(FakeObjectCounters::outstandingReferences(), keptManagement + keptEvents);
        EXPECT_EQ(FakeObjectCounters::overReleases(), 0);
    }

    std::vector<std::string> journal;
    FakeFrameworkAccess* access = nullptr;
    FakeModelManagement* management = nullptr;
    FakeEventManager* events = nullptr;
    FakeModelFlushTarget* target = nullptr;
    FakeTrashBin* bin = nullptr;
    FakeTrashBinFactory* binFactory = nullptr;
    std::int64_t domainId = 0;
};

// The full sequence: the path is queried first, pending work is flushed and the bin purged, then
// event 21 goes out before the save and event 3 after it.
TEST_F(ModelHelperTest, FlushWithSaveAndNotifyFlushesPurgesAndSavesBetweenTheTwoEvents) {
    expectInChildProcess([this] {
        installHost();
        // Both start above zero, so the zeros checked after the flush show that work was really
        // done.
        target->addPending(3);
        bin->throwIn(2);
        ModelHelper::flush(true, true);

        EXPECT_EQ(journal,
                  (std::vector<std::string>{"getModelFilePath", "getFlushTarget", "flushPending",
                                            "purge", "sendEvent 21", "saveModel", "sendEvent 3"}));
        EXPECT_EQ(target->pending(), 0);
        EXPECT_EQ(bin->content(), 0);
        EXPECT_EQ(management->savedCount(), 1);

        const auto sent = access->sentEvents();
        // An ASSERT, because the loop below indexes two entries and would read past the end if
        // fewer had been sent.
        ASSERT_EQ(sent.size(), 2u);
        const std::int32_t ids[] = {21, 3};
        // The flag inside the persistence record is false for the event before the save and true
        // for the one after it. The event's own flag is a separate value and stays false for both.
        const bool flags[] = {false, true};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sent[i].receiver, "ORVO.ModelingPlugin");
            EXPECT_EQ(sent[i].domainId, domainId);
            EXPECT_EQ(sent[i].eventId, ids[i]);
            EXPECT_FALSE(sent[i].flag);
            const auto record = decodePersistenceRecord(sent[i].data);
            EXPECT_EQ(record.path, kModelFile);
            EXPECT_EQ(record.flag, flags[i]);
        }
        EXPECT_EQ(events->calls("getDomainID")[0].name, kPersistenceDomain);
        // Checked before the caches are emptied, so the release must come from flush itself and
        // not from the later cleanup.
        EXPECT_EQ(target->refCount(), 0) << "the flush target is released when flush ends";
        EXPECT_EQ(provider().requestedQualifiers()[0], "");
        expectOnlyTheKeptHandles(1, 1);
    });
}

// {save, notify} without the model's file path being asked for, and what the host sees.
struct FlagCase {
    const char* name;
    bool save;
    bool notify;
    // The exact calls expected, in order; a call too many fails the comparison just as a missing
    // one does.
    std::vector<std::string> journal;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of a dump
// of its bytes.
void PrintTo(const FlagCase& flags, std::ostream* out) { *out << flags.name; }

class ModelHelperFlagTest : public ModelHelperTest,
                            public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ModelHelperFlagTest, OnlyBothFlagsSendEvents) {
    expectInChildProcess([this] {
        installHost();
        ModelHelper::flush(GetParam().save, GetParam().notify);
        EXPECT_EQ(journal, GetParam().journal);
        EXPECT_TRUE(access->sentEvents().empty());
        // The model management service is requested even when nothing is to be saved, which is why
        // its handle is kept in each of these cases. No event is sent, so the event manager is
        // never obtained and its count stays 0.
        EXPECT_EQ(provider().requestCount(kModelManagementKey), 1);
        expectOnlyTheKeptHandles(1, 0);
    });
}

// The three combinations other than both flags set. Notify alone adds the path query but no event,
// and save alone saves without asking for the path. The row names become part of the test names,
// so they must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Flags, ModelHelperFlagTest,
    ::testing::Values(
        FlagCase{"SaveWithoutNotice",
                 true,
                 false,
                 {"getFlushTarget", "flushPending", "purge", "saveModel"}},
        FlagCase{"NeitherSaveNorNotice", false, false, {"getFlushTarget", "flushPending", "purge"}},
        FlagCase{"NoticeWithoutSave",
                 false,
                 true,
                 {"getModelFilePath", "getFlushTarget", "flushPending", "purge"}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// The path query is a gate in front of everything else once notify is set. A path of "none" stops
// the flush with or without save, and so does a failed query, before the flush target or the model
// management service is asked for.
TEST_F(ModelHelperTest, NotifyOnAModelWithoutFileOrWithAFailedPathQueryDoesNothingFurther) {
    expectInChildProcess([this] {
        installHost();
        access->setModelFile(u"none");
        ModelHelper::flush(true, true);
        ModelHelper::flush(false, true);
        // The valid path is put back so that result code 7 is the one thing left that can stop the
        // third flush.
        access->setModelFile(kModelFile);
        access->setModelFilePathResultCode(7);
        ModelHelper::flush(true, true);

        EXPECT_EQ(journal, (std::vector<std::string>{"getModelFilePath", "getModelFilePath",
                                                     "getModelFilePath"}));
        EXPECT_EQ(provider().requestCount(kModelManagementKey), 0);
        EXPECT_EQ(bin->purges(), 0);
        expectOnlyTheKeptHandles(0, 0);
    });
}

// The comparison with "none" is exact: a different case or a space at either end makes the text an
// ordinary path, and the flush runs to the purge.
TEST_F(ModelHelperTest, NotifyTakesAPathThatOnlyResemblesNoneForAFile) {
    expectInChildProcess([this] {
        installHost();
        const char16_t* const paths[] = {u"None", u"none ", u" none", u"nonE", u"NONE"};
        int row = 0;
        for (const char16_t* path : paths) {
            SCOPED_TRACE(row++);
            // All five flushes share one child process, so the journal has to be emptied to show
            // one flush at a time. The management handle is obtained once and reused, which leaves
            // one kept reference and not five.
            journal.clear();
            access->setModelFile(path);
            ModelHelper::flush(false, true);
            EXPECT_EQ(journal, (std::vector<std::string>{"getModelFilePath", "getFlushTarget",
                                                         "flushPending", "purge"}));
        }
        expectOnlyTheKeptHandles(1, 0);
    });
}

// Event 21 has already gone out when the save answers 5, and it is not taken back; event 3 is
// withheld. The event manager was obtained for event 21, so its handle is kept as well.
TEST_F(ModelHelperTest, AFailedSaveSendsNoEventAfterIt) {
    expectInChildProcess([this] {
        installHost();
        management->setSaveResultCode(5);
        ModelHelper::flush(true, true);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"getModelFilePath", "getFlushTarget", "flushPending",
                                            "purge", "sendEvent 21", "saveModel"}));
        EXPECT_EQ(management->savedCount(), 0);
        expectOnlyTheKeptHandles(1, 1);
    });
}

// The result of the first lookup is kept even when it is empty: two flushes make one request, and
// installing the service in between changes nothing. Without model management the flush stops
// before it asks for the flush target, so the journal stays empty although save was requested.
TEST_F(ModelHelperTest, AModelManagementServiceMissingAtFirstStaysMissing) {
    expectInChildProcess([this] {
        installService(kAppExecutiveKey, *access);
        installService(kTrashBinKey, *binFactory);
        ModelHelper::flush(true, false);
        installService(kModelManagementKey, *management);  // too late for this process
        ModelHelper::flush(true, false);

        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(provider().requestCount(kModelManagementKey), 1);
        EXPECT_EQ(management->saveRequests(), 0);
        expectOnlyTheKeptHandles(0, 0);
    });
}

// Unlike a missing service, a failed cast is not remembered. An exception thrown while a
// function-local static is being initialized leaves it uninitialized, so the next call runs the
// lookup again, giving two requests in total.
TEST_F(ModelHelperTest, ARefusingModelManagementThrowsAndIsAskedForAgainNextTime) {
    expectInChildProcess([this] {
        installHost();
        management->refuseInterface<orvo::kelda::plugin::baseplugin::ZELIModelManagementInterface>(
            1);
        EXPECT_ZEL_SYSTEM_EXCEPTION(ModelHelper::flush(true, false), 2010000001,
                                    "Cast from interface ZEL.ZELIService to "
                                    "orvo.kelda.plugin.baseplugin.ZELIModelManagement failed. "
                                    "Object does not implement the desired interface.");
        // With 0 the interface is handed out again, so the second flush obtains the service and
        // saves.
        management->refuseInterface<orvo::kelda::plugin::baseplugin::ZELIModelManagementInterface>(
            0);
        ModelHelper::flush(true, false);
        EXPECT_EQ(provider().requestCount(kModelManagementKey), 2);
        EXPECT_EQ(management->savedCount(), 1);
        expectOnlyTheKeptHandles(1, 0);
    });
}

// The trash bin factory is installed but hands out a null bin, and the flush target is null too.
// Just flushPending and purge drop out of the sequence; the save and both events still happen.
TEST_F(ModelHelperTest, MissingFlushTargetAndTrashBinAreSkipped) {
    expectInChildProcess([this] {
        installHost();
        access->setFlushTarget(nullptr);
        binFactory->setTrashBin(nullptr);
        ModelHelper::flush(true, true);
        EXPECT_EQ(journal, (std::vector<std::string>{"getModelFilePath", "getFlushTarget",
                                                     "sendEvent 21", "saveModel", "sendEvent 3"}));
        expectOnlyTheKeptHandles(1, 1);
    });
}

TEST_F(ModelHelperTest, AFailedPurgeIsNotExaminedAndTheSaveGoesOn) {
    expectInChildProcess([this] {
        installHost();
        bin->throwIn(2);
        // Code 9 makes the purge fail and leaves both items in the bin. The journal is the same as
        // for a purge that succeeds, so the failure shows in the bin's content and not in what
        // flush does next.
        bin->setPurgeResultCode(9);
        ModelHelper::flush(true, true);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"getModelFilePath", "getFlushTarget", "flushPending",
                                            "purge", "sendEvent 21", "saveModel", "sendEvent 3"}));
        EXPECT_EQ(bin->content(), 2) << "the refused purge left the bin as it was";
        EXPECT_EQ(management->savedCount(), 1);
        expectOnlyTheKeptHandles(1, 1);
    });
}

// A framework access or trash bin service without its interface: the cast's exception reaches
// the caller, nothing is saved or sent, and what was taken on the way is released.
TEST_F(ModelHelperTest, AServiceWithoutItsInterfaceThrowsAndReleasesWhatWasTaken) {
    struct Case {
        const char* refused;
        std::function<void()> refuse;
        std::vector<std::string> journal;
        int keptManagement;
    };
    // The journals show how far flush gets. The framework access is needed first, so its refusal
    // leaves no calls and no management handle. The trash bin is needed after flushPending, when
    // model management has already been obtained and stays kept.
    const Case cases[] = {
        {"orvo.kelda.appfw.IFrameworkAccess",
         [this] { access->refuseInterface<orvo::kelda::appfw::IFrameworkAccessInterface>(1); },
         {},
         0},
        {"orvo.kelda.appfw.ZELITrashBin",
         [this] { bin->refuseInterface<orvo::kelda::appfw::ZELITrashBinInterface>(1); },
         {"getModelFilePath", "getFlushTarget", "flushPending"},
         1},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.refused);
        // A child for each case, so that the refusal set in one does not carry over into the next
        // and the journal starts empty.
        expectInChildProcess([this, &refusal] {
            installHost();
            refusal.refuse();
            EXPECT_ZEL_SYSTEM_EXCEPTION(ModelHelper::flush(true, true), 2010000001,
                                        std::string("Cast from interface ZEL.ZELIService to ") +
                                            refusal.refused +
                                            " failed. Object does not implement the desired "
                                            "interface.");
            EXPECT_EQ(journal, refusal.journal);
            EXPECT_TRUE(access->sentEvents().empty());
            EXPECT_EQ(management->saveRequests(), 0);
            EXPECT_EQ(target->refCount(), 0) << "the flush target is released on the way out";
            expectOnlyTheKeptHandles(refusal.keptManagement, 0);
        });
    }
}

// Everything except the framework access is installed, which shows that both entry points need it
// before anything else. Neither model management nor a domain id is requested, and no handle is
// kept.
TEST_F(ModelHelperTest, WithoutFrameworkAccessNothingHappens) {
    expectInChildProcess([this] {
        installService(kModelManagementKey, *management);
        installService(kTrashBinKey, *binFactory);
        install(Corvelle::eventManager_, *events);
        ModelHelper::flush(true, true);
        const ZEL::ZELResult_24_8 result =
            ModelHelper::publishPersistenceEvent(3, kModelFile, true);
        EXPECT_EQ(result.code, ZEL::ZELResult_24_8::kGenericFailure);
        EXPECT_FALSE(result.hasData());
        EXPECT_EQ(provider().requestCount(kModelManagementKey), 0);
        EXPECT_EQ(events->callCount("getDomainID"), 0);
        EXPECT_TRUE(journal.empty());
        expectOnlyTheKeptHandles(0, 0);
    });
}

// Code and parameter come back unchanged, so a caller can tell the host's own refusal from the
// generic failure given when a service is missing. Publishing does not touch model management,
// hence the kept counts of 0 and 1.
TEST_F(ModelHelperTest, PublishAnswersExactlyWhatTheHostAnswers) {
    expectInChildProcess([this] {
        installHost();
        access->setSendEventResult(42, "receiver busy");
        const ZEL::ZELResult_24_8 result = ModelHelper::publishPersistenceEvent(30, u"p", false);
        EXPECT_EQ(result.code, 42);
        ASSERT_EQ(result.getParamCount(), 1u);
        EXPECT_EQ(result.getParam(0), "receiver busy");

        const auto sent = access->sentEvents();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].eventId, 30);
        const auto record = decodePersistenceRecord(sent[0].data);
        EXPECT_EQ(record.path, icu::UnicodeString(u"p"));
        EXPECT_FALSE(record.flag);
        expectOnlyTheKeptHandles(0, 1);
    });
}

// The event manager follows the same rule as model management: an empty first lookup is final. The
// second publication therefore fails although the manager is installed by then, and no domain id
// is requested from it.
TEST_F(ModelHelperTest, AnEventManagerMissingAtFirstMakesEveryPublicationFail) {
    expectInChildProcess([this] {
        installService(kAppExecutiveKey, *access);
        EXPECT_EQ(ModelHelper::publishPersistenceEvent(21, kModelFile, false).code,
                  ZEL::ZELResult_24_8::kGenericFailure);
        install(Corvelle::eventManager_, *events);  // too late for this process
        EXPECT_EQ(ModelHelper::publishPersistenceEvent(21, kModelFile, false).code,
                  ZEL::ZELResult_24_8::kGenericFailure);
        EXPECT_TRUE(access->sentEvents().empty());
        EXPECT_EQ(events->callCount("getDomainID"), 0);
        expectOnlyTheKeptHandles(0, 0);
    });
}

// A domain name the manager does not know yields id 0, which is no reason to stop: the event is
// sent and the call reports success.
TEST_F(ModelHelperTest, AnUnknownDomainSendsTheEventInDomainZero) {
    expectInChildProcess([this] {
        auto& empty = make<FakeEventManager>("no domains");
        installService(kAppExecutiveKey, *access);
        install(Corvelle::eventManager_, empty);
        EXPECT_TRUE(ModelHelper::publishPersistenceEvent(3, kModelFile, true).isOk());
        ASSERT_EQ(access->sentEvents().size(), 1u);
        EXPECT_EQ(access->sentEvents()[0].domainId, 0);
        // Written out here because expectOnlyTheKeptHandles counts references on the fixture's own
        // event manager, while this test installs a different one. The caches again go first, so
        // that the remaining reference is the kept one.
        dromla::testing::resetLibraryServices();
        Corvelle::clear();
        EXPECT_EQ(empty.refCount(), 1) << "kept for the rest of the process";
    });
}

}  // namespace
