/*
 * Checks ZELSmartPointer, a counted handle that holds an object pointer and a type record of its
 * interface. Copies and moves between handles of one interface work on the pointer alone, and so
 * does conversion to ZELIService. Going from ZELIService to another interface asks the object for
 * a cast, which it may refuse. Fakes count references, releases and cast requests, so the tests
 * can tell which path was taken. The last part runs a table of refusal codes through the ways a
 * refused cast can end: null, an exception, or an exception suppressed by the error policy.
 */
#include "framework/zel/ZELSmartPointer.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelHost.h"
#include "ZEL/StandIn/KernelProbe.h"
#include "framework/zel/ZELIService.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/ExceptionAssertions.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using EntityHandle = ZEL::ZELSmartPointer<EntityProbeInterface>;
using EomHandle = ZEL::ZELSmartPointer<EomObjectProbeInterface>;
using EntityFake = FakeHostObject<EntityProbeInterface>;
using EntityEomFake = FakeHostObject<EntityProbeInterface, EomObjectProbeInterface>;

// Common start of every refusal text; the ending in each table row completes it.
const std::string kEntityPrefix = "Cast from interface ZEL.ZELIService to orvo.kelda.appfw.IEntity";

class SmartPointerTest : public HostFixture {};

TEST_F(SmartPointerTest, DefaultHandleIsNullAndCarriesItsRecord) {
    EntityHandle handle;
    EXPECT_EQ(handle.ptr, nullptr);
    ASSERT_EQ(handle.type, EntityProbeInterface::interfaceTypeId());
    EXPECT_EQ(handle.type->key, "orvo.kelda.appfw.IEntity");

    ZEL::ZELIService service;
    EXPECT_EQ(service.ptr, nullptr);
    EXPECT_EQ(service.type->key, "ZEL.ZELIService");
}

TEST_F(SmartPointerTest, CopyAddsAReferenceAndTakesTheRecordOfItsOwnInterface) {
    auto& fake = make<EntityFake>();
    EntityHandle source = fake.handle<EntityProbeInterface>();
    // A record the host put into the handle: the copy must not take it over.
    source.type = new ZELInterfaceTypeId{"host.Own", 1, 2, true};

    EntityHandle copy(source);
    EXPECT_EQ(copy.ptr, source.ptr);
    EXPECT_EQ(copy.type, EntityProbeInterface::interfaceTypeId());
    EXPECT_EQ(fake.refCount(), 2);
    EXPECT_EQ(fake.castCalls(), 0);
}  // destroying `source` frees its owned record (the sanitizer build would report a leak)

TEST_F(SmartPointerTest, DestructionReleasesOnceAndDisposesAHandedBackDisposerOnce) {
    auto& fake = make<EntityFake>();
    // From here on a release hands back a disposer, and the handle that made the release has to
    // dispose it, exactly once.
    fake.handBackDisposer(true);
    {
        EntityHandle handle = fake.handle<EntityProbeInterface>();
        EXPECT_EQ(fake.disposer().disposedCount(), 0);
    }
    EXPECT_EQ(fake.releaseCalls(), 1);
    EXPECT_EQ(fake.disposer().disposedCount(), 1);

    EntityHandle reset = fake.handle<EntityProbeInterface>();
    // Releases at once instead of waiting for the destructor, and keeps the type record so that
    // the handle can be used again. The disposer count of 2 is one from the destroyed handle above
    // and one from this call.
    reset.reset();
    EXPECT_EQ(reset.ptr, nullptr);
    EXPECT_EQ(reset.type, EntityProbeInterface::interfaceTypeId());
    EXPECT_EQ(fake.disposer().disposedCount(), 2);
}

TEST_F(SmartPointerTest, SelfAssignmentAndSameObjectAssignmentReleaseAndAddNothing) {
    auto& fake = make<EntityFake>();
    EntityHandle handle = fake.handle<EntityProbeInterface>();
    EntityHandle other = fake.handle<EntityProbeInterface>();
    ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    ZEL::ZELIService sameService = fake.handle<ZEL::ZELIServiceInterface>();
    // Taken after the four handles exist, so only references added by the assignments below would
    // change it.
    const int addRefs = fake.addRefCalls();

    EntityHandle& alias = handle;
    handle = alias;
    handle = other;
    // Each of the five assignments meets the pointer its target already holds and does nothing.
    // Releasing first and adding afterwards could destroy the object when the target holds the
    // last reference.
    handle = std::move(other);  // same object: the source keeps its reference
    service = sameService;
    service = handle;  // converting assignment of the same pointer

    EXPECT_EQ(fake.addRefCalls(), addRefs);
    EXPECT_EQ(fake.releaseCalls(), 0);
    EXPECT_EQ(fake.castCalls(), 0);
    EXPECT_EQ(handle.ptr, static_cast<EntityProbeInterface*>(&fake));
}

TEST_F(SmartPointerTest, CopyAssignmentReleasesTheOldObjectAndKeepsTheRecord) {
    auto& first = make<EntityFake>("first");
    auto& second = make<EntityFake>("second");
    first.handBackDisposer(true);
    EntityHandle handle = first.handle<EntityProbeInterface>();
    const EntityHandle other = second.handle<EntityProbeInterface>();
    const ZELInterfaceTypeId* record = handle.type;

    // The old object is released and its disposer disposed, and the new one gains a reference
    // beside the one in other. The type record describes the target's interface, so an assignment
    // leaves it alone.
    handle = other;
    EXPECT_EQ(first.refCount(), 0);
    EXPECT_EQ(first.disposer().disposedCount(), 1);
    EXPECT_EQ(second.refCount(), 2);
    EXPECT_EQ(handle.type, record);

    // Assigning an empty handle drops the reference to second, leaving only the one held by other.
    handle = EntityHandle();
    EXPECT_EQ(handle.ptr, nullptr);
    EXPECT_EQ(second.refCount(), 1);
}

TEST_F(SmartPointerTest, MoveTakesTheReferenceWithoutAddRef) {
    auto& fake = make<EntityFake>();
    EntityHandle source = fake.handle<EntityProbeInterface>();
    source.type = new ZELInterfaceTypeId{"host.Own", 1, 2, true};
    const ZELInterfaceTypeId* sourceRecord = source.type;
    const int addRefs = fake.addRefCalls();

    // Only the pointer changes hands. The host's record stays with source, and moved uses the
    // record of its own interface, so the two handles never refer to the same host-made record.
    EntityHandle moved(std::move(source));
    EXPECT_EQ(moved.ptr, static_cast<EntityProbeInterface*>(&fake));
    EXPECT_EQ(moved.type, EntityProbeInterface::interfaceTypeId());
    EXPECT_EQ(source.ptr, nullptr);  // NOLINT(bugprone-use-after-move): emptied on purpose
    EXPECT_EQ(source.type, sourceRecord);

    EntityHandle target;
    target = std::move(moved);
    EXPECT_EQ(target.ptr, static_cast<EntityProbeInterface*>(&fake));
    EXPECT_EQ(moved.ptr, nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(fake.addRefCalls(), addRefs);
    EXPECT_EQ(fake.releaseCalls(), 0);
    // One reference from start to end, passed from source to moved to target.
    EXPECT_EQ(fake.refCount(), 1);
}

TEST_F(SmartPointerTest, ZELIServiceFromAnyHandleAddsAReferenceWithoutACast) {
    auto& fake = make<EntityEomFake>();
    const EomHandle eom = fake.handle<EomObjectProbeInterface>();

    const ZEL::ZELIService service(eom);
    // The expected pointer is derived from eom.ptr because the fake has two ZELIServiceInterface
    // bases, one through each probe interface, and a direct conversion from the fake would be
    // ambiguous.
    EXPECT_EQ(service.ptr, static_cast<ZEL::ZELIServiceInterface*>(eom.ptr));
    EXPECT_EQ(service.type, ZEL::ZELIServiceInterface::interfaceTypeId());
    EXPECT_EQ(fake.castCalls(), 0);
    EXPECT_EQ(fake.refCount(), 2);

    ZEL::ZELIService assigned;
    assigned = eom;  // converting assignment to ZELIService: a copy, no cast either
    EXPECT_EQ(assigned.ptr, service.ptr);
    EXPECT_EQ(fake.castCalls(), 0);
    EXPECT_EQ(fake.refCount(), 3);
}

TEST_F(SmartPointerTest, ConvertingAssignmentCastsByTheTargetIdentifier) {
    auto& fake = make<EntityEomFake>();
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    auto& previous = make<EntityFake>("previous");
    EomHandle eom;
    // Casting from null leaves eom null, so the assignment below has no old object to release and
    // the fake sees a single cast request.
    eom.castFrom(nullptr, true);
    eom = service;  // from null: nothing held, a cast is asked for
    ASSERT_EQ(fake.castRequests().size(), 1u);
    // The request carries the identifier of the target's interface as two 64-bit halves.
    EXPECT_EQ(fake.castRequests()[0].first, 0x0ed91838164f3111ULL);
    EXPECT_EQ(fake.castRequests()[0].second, 0xa17624d6083d3df8ULL);
    EXPECT_EQ(eom.ptr, static_cast<EomObjectProbeInterface*>(&fake));
    EXPECT_EQ(fake.refCount(), 2);

    EntityHandle entity = previous.handle<EntityProbeInterface>();
    // Here the target already holds another object, which must be released on the way; the new
    // reference is the third, beside those of service and eom.
    entity = service;
    EXPECT_EQ(previous.refCount(), 0);
    EXPECT_EQ(entity.ptr, static_cast<EntityProbeInterface*>(&fake));
    EXPECT_EQ(entity.type, EntityProbeInterface::interfaceTypeId());
    EXPECT_EQ(fake.refCount(), 3);
}

TEST_F(SmartPointerTest, CastingANullSourceGivesNullAndCallsNothing) {
    // The error policy is consulted when an exception is raised, and each time adds an entry to
    // this list. An unchanged size shows that nothing was raised, not even something that was
    // suppressed.
    const std::size_t contextsBefore = ZEL::StandIn::errorPolicyContexts().size();
    auto& fake = make<EntityFake>();
    EntityHandle handle = fake.handle<EntityProbeInterface>();
    handle = ZEL::ZELIService();  // the old object goes, nothing is cast
    EXPECT_EQ(handle.ptr, nullptr);
    EXPECT_EQ(fake.refCount(), 0);

    // A null source is not a refusal, so the result is null without an exception even where
    // throwing is asked for.
    for (const bool throwOnFailure : {true, false}) {
        EntityHandle cast;
        EXPECT_NO_THROW(cast.castFrom(nullptr, throwOnFailure));
        EXPECT_EQ(cast.ptr, nullptr);
    }
    EXPECT_EQ(fake.castCalls(), 0);
    EXPECT_EQ(ZEL::StandIn::errorPolicyContexts().size(), contextsBefore);
}

TEST_F(SmartPointerTest, GrantedCastAddsOneReferenceOfItsOwn) {
    auto& fake = make<EntityEomFake>();
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    EntityHandle entity;
    entity.castFrom(service.ptr, true);
    EXPECT_EQ(entity.ptr, static_cast<EntityProbeInterface*>(&fake));
    // One reference for service and one for entity. Adding another on top of the one the cast
    // brings would show as 3 and leak the object.
    EXPECT_EQ(fake.refCount(), 2);
    EXPECT_EQ(fake.castCalls(), 1);
}

TEST_F(SmartPointerTest, RefusalOfAnInterfaceIsLiftedWithCodeZero) {
    auto& fake = make<EntityEomFake>();
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    fake.refuseInterface<EntityProbeInterface>(1);
    fake.refuseInterface<EntityProbeInterface>(0);  // the normal answer again, not "0 and null"

    EntityHandle entity;
    entity.castFrom(service.ptr, true);
    EXPECT_EQ(entity.ptr, static_cast<EntityProbeInterface*>(&fake));
    EXPECT_EQ(fake.refCount(), 2);
}

class SmartPointerConcurrencyTest : public HostFixture {};

// Both threads move out of the same handle, so taking the pointer and leaving null has to be one
// atomic step. With a separate read and write both could get the pointer, and a single reference
// would then be released twice.
TEST_F(SmartPointerConcurrencyTest, MovingOutOfOneHandleOnTwoThreadsGivesTheObjectToOne) {
    auto& fake = make<EntityFake>();
    for (int round = 0; round < 200; ++round) {
        EntityHandle source = fake.handle<EntityProbeInterface>();
        // Optionals let each handle be constructed inside its thread and still be inspected after
        // the joins.
        std::optional<EntityHandle> first;
        std::optional<EntityHandle> second;
        std::thread a([&] { first.emplace(std::move(source)); });
        std::thread b([&] { second.emplace(std::move(source)); });
        a.join();
        b.join();
        // The comparisons add up as 0 or 1 each, so a sum of 1 means exactly one winner. The
        // reference count of 1 confirms that source kept nothing.
        EXPECT_EQ((first->ptr != nullptr) + (second->ptr != nullptr), 1);
        EXPECT_EQ(fake.refCount(), 1);
    }
    EXPECT_EQ(fake.refCount(), 0);
}

// One refusal: rc is what the object answers to the cast, code is the exception's code, 2010000000
// + rc in 32 bits, and ending is the part of the text that depends on rc. An rc of 3 gives
// 2010000003.
struct RefusalRow {
    std::int32_t rc;
    std::int32_t code;
    const char* ending;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << "rc " << row.rc << " -> " << row.code;
}

class CastRefusalTest : public HostFixture, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(CastRefusalTest, RefusalWithoutThrowGivesNull) {
    auto& fake = make<EntityEomFake>();
    fake.refuseInterface<EntityProbeInterface>(GetParam().rc);
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    EntityHandle handle;
    EXPECT_NO_THROW(handle.castFrom(service.ptr, false));
    EXPECT_EQ(handle.ptr, nullptr);
    EXPECT_EQ(fake.castCalls(), 1);
    // Only service still holds the object; a refused cast must not leave a reference behind.
    EXPECT_EQ(fake.refCount(), 1);
}

TEST_P(CastRefusalTest, ThrowingCastRaisesTheTabledCodeAndText) {
    auto& fake = make<EntityEomFake>();
    fake.refuseInterface<EntityProbeInterface>(GetParam().rc);
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    EntityHandle handle;
    // Earlier raises may already be in the list, so the check below looks for exactly one more
    // entry.
    const std::size_t contextsBefore = ZEL::StandIn::errorPolicyContexts().size();
    EXPECT_ZEL_SYSTEM_EXCEPTION(handle.castFrom(service.ptr, true), GetParam().code,
                                kEntityPrefix + GetParam().ending);
    EXPECT_EQ(handle.ptr, nullptr);
    // Raised through throwit, which consulted the error policy once, with "ZELException".
    const std::vector<std::string> contexts = ZEL::StandIn::errorPolicyContexts();
    ASSERT_EQ(contexts.size(), contextsBefore + 1);
    EXPECT_EQ(contexts.back(), "ZELException");
}

// The target gives up its old object even though the cast fails: previous ends at 0 references and
// the handle is null after the exception. Code that catches it cannot count on the former content.
TEST_P(CastRefusalTest, RefusedConvertingAssignmentThrowsAndLeavesTheHandleNull) {
    auto& fake = make<EntityEomFake>();
    auto& previous = make<EntityFake>("previous");
    fake.refuseInterface<EntityProbeInterface>(GetParam().rc);
    // The source's own interface does not show in the text: it always names ZEL.ZELIService.
    const EomHandle source = fake.handle<EomObjectProbeInterface>();
    EntityHandle handle = previous.handle<EntityProbeInterface>();
    EXPECT_ZEL_SYSTEM_EXCEPTION(handle = source, GetParam().code,
                                kEntityPrefix + GetParam().ending);
    EXPECT_EQ(handle.ptr, nullptr);
    EXPECT_EQ(previous.refCount(), 0);
    EXPECT_EQ(fake.refCount(), 1);
}

TEST_P(CastRefusalTest, SuppressedRaiseLeavesTheHandleNull) {
    // A policy that answers with a nonzero result stops the exception from being thrown. The
    // caller then gets no sign of the failure except the null handle, for an explicit cast and for
    // an assignment alike.
    ZEL::StandIn::setErrorPolicy(
        [](const ZEL::ZELException_24&, const std::string&) { return ZEL::ZELResult_24_8(1); });
    auto& fake = make<EntityEomFake>();
    fake.refuseInterface<EntityProbeInterface>(GetParam().rc);
    const ZEL::ZELIService service = fake.handle<ZEL::ZELIServiceInterface>();
    EntityHandle handle;
    EXPECT_NO_THROW(handle.castFrom(service.ptr, true));
    EXPECT_EQ(handle.ptr, nullptr);
    EntityHandle assigned;
    EXPECT_NO_THROW(assigned = service);
    EXPECT_EQ(assigned.ptr, nullptr);
    EXPECT_EQ(fake.refCount(), 1);
}

// Codes 1 to 4 have texts of their own. For others rc / 10000 selects the text: 20007 gives 2 for
// the C++ bridge and 59999 gives 5 for Python, while 9999 gives 0 and 60000 gives 6, which have no
// bridge and fall back to the plain "(error=...)" form. The smallest rc is no special case for the
// sum: -2147483648 + 2010000000 is -137483648.
INSTANTIATE_TEST_SUITE_P(
    Table, CastRefusalTest,
    ::testing::Values(
        RefusalRow{1, 2010000001, " failed. Object does not implement the desired interface."},
        RefusalRow{2, 2010000002, " failed. The typecode for the interface could not be loaded"},
        RefusalRow{3, 2010000003, " failed. Cannot allocate a version 1 proxy."},
        RefusalRow{4, 2010000004, " failed. Cannot allocate a version 2 proxy."},
        RefusalRow{7, 2010000007, " failed (error=7)"},
        RefusalRow{-3, 2009999997, " failed (error=-3)"},
        // Negative codes never reach a bridge row: the division truncates toward zero.
        RefusalRow{-20007, 2009979993, " failed (error=-20007)"},
        RefusalRow{std::numeric_limits<std::int32_t>::min(), -137483648,
                   " failed (error=-2147483648)"},
        RefusalRow{9999, 2010009999, " failed (error=9999)"},
        RefusalRow{10000, 2010010000, " failed. Internal CORBA bridge error=10000"},
        RefusalRow{20007, 2010020007, " failed. Internal C++ bridge error=20007"},
        RefusalRow{30001, 2010030001, " failed. Internal Java bridge error=30001"},
        RefusalRow{40001, 2010040001, " failed. Internal .NET bridge error=40001"},
        RefusalRow{59999, 2010059999, " failed. Internal Python bridge error=59999"},
        RefusalRow{60000, 2010060000, " failed (error=60000)"},
        // 2010000000 + 200000000 wraps around in 32 bits.
        RefusalRow{200000000, -2084967296, " failed (error=200000000)"}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) {
        // Widened to 64 bits because negating the smallest 32-bit value would overflow. GoogleTest
        // names may not contain a minus sign, so -3 becomes "rcMinus3".
        const std::int64_t rc = info.param.rc;
        return rc < 0 ? "rcMinus" + std::to_string(-rc) : "rc" + std::to_string(rc);
    });

}  // namespace
}  // namespace testing
}  // namespace dromla
