/*
 * Checks what a second setServiceAccess call does to the provider that the first one stored in the
 * helper's static handle. Each row offers a null access, an access with a provider or one without,
 * then compares the result code, the stored provider and the reference counts.
 */
#include "framework/appframe/pluginsupport/helpers/detail/ServiceProviderHelper.h"

#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include "fakehost/FakeServiceAccess.h"
#include "fakehost/FakeServiceProvider.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::appfw::ServiceProviderHelper;

// Which provider the helper holds afterwards.
enum class Holds { Earlier, Offered, Nothing };

// The first two flags shape the second call, the rest is expected; without access, the provider
// flag has no effect.
struct AccessRow {
    const char* name;
    bool access;
    bool provider;
    std::int32_t code;
    Holds holds;
};

void PrintTo(const AccessRow& row, std::ostream* out) { *out << row.name << " -> " << row.code; }

class ServiceAccessTest : public HostFixture, public ::testing::WithParamInterface<AccessRow> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The static handle outlives the test and would keep its reference to this row's fake.
        onTearDown([] { ServiceProviderHelper::m_zelServiceProvider.reset(); });
    }
};

TEST_P(ServiceAccessTest, ResultCodeAndProviderFollowTheAccessObject) {
    const AccessRow& row = GetParam();
    auto& earlier = make<FakeServiceProvider>("earlier");
    auto& offered = make<FakeServiceProvider>("offered");
    auto& earlierAccess = make<FakeServiceAccess>(&earlier);
    auto& access = make<FakeServiceAccess>(row.provider ? &offered : nullptr);
    // Gives the helper a provider to keep or lose; without it, a kept handle and a cleared one
    // would both be null.
    ASSERT_EQ(ServiceProviderHelper::setServiceAccess(&earlierAccess).code, 0);

    const ZEL::ZELResult_24_8 result =
        ServiceProviderHelper::setServiceAccess(row.access ? &access : nullptr);
    EXPECT_EQ(result.code, row.code);
    // An accepted access is asked exactly once; in the null row this object is never passed, so it
    // counts 0.
    EXPECT_EQ(access.providerRequests(), row.access ? 1 : 0);
    switch (row.holds) {
        case Holds::Earlier:
            EXPECT_EQ(ServiceProviderHelper::m_zelServiceProvider.ptr, &earlier);
            // The one reference is the helper's own.
            EXPECT_EQ(earlier.refCount(), 1);
            break;
        case Holds::Offered:
            EXPECT_EQ(ServiceProviderHelper::m_zelServiceProvider.ptr, &offered);
            EXPECT_EQ(offered.refCount(), 1);
            EXPECT_EQ(earlier.refCount(), 0) << "the earlier provider is released";
            break;
        case Holds::Nothing:
            EXPECT_TRUE(ServiceProviderHelper::m_zelServiceProvider.isNull());
            EXPECT_EQ(earlier.refCount(), 0) << "the earlier provider is released";
            break;
    }
}

// Null access fails and keeps the earlier provider, while an access without a provider returns 0
// and clears it, so code 0 does not promise a provider.
INSTANTIATE_TEST_SUITE_P(
    Table, ServiceAccessTest,
    ::testing::Values(AccessRow{"NullAccess", false, true, 2147483647, Holds::Earlier},
                      AccessRow{"AccessWithProvider", true, true, 0, Holds::Offered},
                      AccessRow{"AccessWithoutProvider", true, false, 0, Holds::Nothing}),
    [](const ::testing::TestParamInfo<AccessRow>& info) { return info.param.name; });

}  // namespace
}  // namespace testing
}  // namespace dromla
