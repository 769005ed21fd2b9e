#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include "Utilities/model/ModelHelper.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/StandIn/KernelProbe.h"
#include "fakehost/EventPayloads.h"
#include "fakehost/FakeEventManager.h"
#include "fakehost/FakeFrameworkAccess.h"
#include "fakehost/FakeObjectCounters.h"
#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RunTogether.h"
#include "tests/support/ServiceHostFixture.h"

namespace {

using dromla::testing::decodePersistenceRecord;
using dromla::testing::expectInChildProcess;
using dromla::testing::FakeEventManager;
using dromla::testing::FakeFrameworkAccess;
using dromla::testing::FakeObjectCounters;
using dromla::testing::runTogether;
using dromla::testing::ServiceHostFixture;
using orvo::kelda::appfw::Corvelle;
using orvo::kelda::plugin::dromla::ModelHelper;
using orvo::kelda::plugin::dromla::ServiceHelper;

const char* const kAppExecutiveKey = "orvo.kelda.appfw.AppExecutive";
const char* const kPersistenceDomain = "orvo.kelda.appfw.ModelPersistence";
constexpr std::uint64_t kPersistenceRecordFirst = 0x4a1d83e28b8d3cffULL;
constexpr std::uint64_t kPersistenceRecordSecond = 0xa321a5212b78dcefULL;
constexpr std::size_t kThreads = 8;

std::string modelFile(std::size_t thread) {
    return "C:/models/part-" + std::to_string(thread) + ".kmd";
}

// The library keeps its record type codes and the persistence event manager for the rest of the
// process, so each test runs its body in a child process of its own, whose slots are still empty.
class ModelConcurrencyTest : public ServiceHostFixture {
protected:
    void SetUp() override {
        ServiceHostFixture::SetUp();
        access = &make<FakeFrameworkAccess>();
        events = &make<FakeEventManager>();
        domainId = events->defineDomain(kPersistenceDomain);
    }

    void installHost() {
        installService(kAppExecutiveKey, *access);
        install(Corvelle::eventManager_, *events);
    }

    FakeFrameworkAccess* access = nullptr;
    FakeEventManager* events = nullptr;
    std::int64_t domainId = 0;
};

// Every thread's first use of the record's type code meets the others' while the kernel fills
// the slot: each must see either an empty slot or a completely filled one.
TEST_F(ModelConcurrencyTest, FirstPersistenceEventsFromEightThreadsConcurrentlyShareOneTypeCode) {
    expectInChildProcess([this] {
        ASSERT_EQ(
            ZEL::StandIn::typeCodeInitLookups(kPersistenceRecordFirst, kPersistenceRecordSecond),
            0u)
            << "the record's type code slot must still be empty";
        installHost();
        // The service cache takes no lock: its first lookup is the caller's to make on one
        // thread. The type code's first use is what the threads below share.
        ServiceHelper::getFrameworkAccess();

        std::array<std::int32_t, kThreads> codes{};
        runTogether(kThreads, [&codes](std::size_t t) {
            codes[t] = ModelHelper::publishPersistenceEvent(
                           3, icu::UnicodeString::fromUTF8(modelFile(t)), true)
                           .code;
        });

        const std::size_t lookups =
            ZEL::StandIn::typeCodeInitLookups(kPersistenceRecordFirst, kPersistenceRecordSecond);
        EXPECT_GE(lookups, 1u);
        EXPECT_LE(lookups, kThreads) << "a filled slot is not looked up again";
        for (std::int32_t code : codes) EXPECT_EQ(code, 0);

        const auto sent = access->sentEvents();
        ASSERT_EQ(sent.size(), kThreads);
        std::set<std::string> paths;
        for (const auto& event : sent) {
            EXPECT_EQ(event.receiver, "ORVO.ModelingPlugin");
            EXPECT_EQ(event.domainId, domainId);
            EXPECT_EQ(event.eventId, 3);
            // Throws, and so fails the test, unless the record is sealed under its own code.
            const auto record = decodePersistenceRecord(event.data);
            EXPECT_TRUE(record.flag);
            std::string path;
            record.path.toUTF8String(path);
            paths.insert(path);
        }
        std::set<std::string> expected;
        for (std::size_t t = 0; t < kThreads; ++t) expected.insert(modelFile(t));
        EXPECT_EQ(paths, expected);

        dromla::testing::resetLibraryServices();
        Corvelle::clear();
        EXPECT_EQ(access->refCount(), 0);
        EXPECT_EQ(events->refCount(), 1) << "kept for the rest of the process";
        EXPECT_EQ(FakeObjectCounters::outstandingReferences(), 1);
        EXPECT_EQ(FakeObjectCounters::overReleases(), 0);
    });
}

}  // namespace
