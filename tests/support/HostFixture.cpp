#include "tests/support/HostFixture.h"

#include "ZEL/StandIn/KernelHost.h"
#include "orvo/kelda/appfw/Corvelle.h"

namespace dromla {
namespace testing {

namespace {

void clearStandInHost() {
    orvo::kelda::appfw::Corvelle::clear();
    ZEL::StandIn::installServiceManager({});
    ZEL::StandIn::installKernelAccess({});
    ZEL::StandIn::setErrorPolicy({});
}

}  // namespace

void HostFixture::SetUp() {
    clearStandInHost();
    FakeObjectCounters::resetOverReleases();
    ASSERT_EQ(FakeObjectCounters::outstandingReferences(), 0)
        << "an earlier test left references on fake host objects";
}

void HostFixture::TearDown() {
    // Hooks and the clearing of the host come before the checks, since references they still hold
    // would count as leaks.
    for (auto it = m_hooks.rbegin(); it != m_hooks.rend(); ++it) (*it)();
    m_hooks.clear();
    clearStandInHost();
    EXPECT_EQ(FakeObjectCounters::outstandingReferences(), 0)
        << "fake host objects still hold references: something leaked";
    EXPECT_EQ(FakeObjectCounters::overReleases(), 0)
        << "a fake host object was released more often than referenced";
    // The fakes are destroyed only after the host has let go of them; then no live object may
    // remain.
    m_owned.clear();
    EXPECT_EQ(FakeObjectCounters::liveObjects(), 0);
}

}  // namespace testing
}  // namespace dromla
