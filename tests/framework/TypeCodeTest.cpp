#include "ZEL/ZELTypeCode_24_8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelProbe.h"
#include "framework/zel/ZELTypeCodeCache.h"
#include "tests/support/RunTogether.h"

namespace dromla {
namespace testing {
namespace {

// A name-based id of the tests' own, so no other cache holds references to its code.
constexpr std::uint64_t kFirst = 0x6f1d0a7e2b4c3e11ULL;
constexpr std::uint64_t kSecond = 0x9a5e44c0d1f2e3a4ULL;

TEST(TypeCode, CacheIsFilledOnceAndCopiesCountTheirReferences) {
    ZEL::ZELTypeCode_24_8 cache;
    EXPECT_TRUE(cache.isNull());
    const std::size_t lookups = ZEL::StandIn::typeCodeInitLookups(kFirst, kSecond);
    ZEL::getCachedTypeCodeInit_24_8(kFirst, kSecond, cache);
    ASSERT_FALSE(cache.isNull());
    EXPECT_EQ(cache.getIdFirst(), kFirst);
    EXPECT_EQ(cache.getIdSecond(), kSecond);
    EXPECT_EQ(ZEL::StandIn::typeCodeInitLookups(kFirst, kSecond), lookups + 1);
    const std::size_t references = ZEL::StandIn::typeCodeReferences(kFirst, kSecond);

    ZEL::getCachedTypeCodeInit_24_8(kFirst, kSecond, cache);  // a filled cache is left alone
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kFirst, kSecond), references);
    {
        ZEL::ZELTypeCode_24_8 copy(cache);
        ZEL::ZELTypeCode_24_8 assigned;
        assigned = copy;
        EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kFirst, kSecond), references + 2);
        ZEL::ZELTypeCode_24_8 moved(std::move(copy));
        EXPECT_TRUE(copy.isNull());  // NOLINT(bugprone-use-after-move): emptied on purpose
        EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kFirst, kSecond), references + 2);
        EXPECT_TRUE(moved.equals(cache));
        EXPECT_TRUE(ZEL::ZELTypeCode_24_8::fromIndex(cache.getIndex()).equals(cache));
    }
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(kFirst, kSecond), references);
}

TEST(TypeCode, CodesByNameAndBuiltInCodesAreDistinct) {
    const ZEL::ZELTypeCode_24_8 named = ZEL::getCachedTypeCode_24_8("test.TypeCode.Named", false);
    EXPECT_EQ(named.getName(), "test.TypeCode.Named");
    EXPECT_TRUE(named.equals(ZEL::getCachedTypeCode_24_8("test.TypeCode.Named", false)));
    EXPECT_FALSE(named.equals(ZEL::getTC_ZEL_ZELString_24_8()));
    EXPECT_FALSE(ZEL::getTC_ZEL_ZELString_24_8().equals(ZEL::getTC_ZEL_ZELUString_24_8()));
    EXPECT_TRUE(ZEL::getTC_ZEL_ZELString_24_8().equals(ZEL::getTC_ZEL_ZELString_24_8()));
    EXPECT_TRUE(ZEL::ZELTypeCode_24_8().equals(ZEL::ZELTypeCode_24_8()));
    EXPECT_TRUE(ZEL::getCachedTypeCode_24_8("", false).isNull());
    EXPECT_TRUE(ZEL::ZELTypeCode_24_8::fromIndex(0).isNull());
}

// The library's slot is tested without a lock while the kernel fills it: eight threads that use
// a fresh slot for the first time at once all get the one code, and the slot keeps exactly one
// reference to it.
TEST(TypeCodeCacheConcurrency, FirstUseFromEightThreadsFillsTheSlotOnce) {
    constexpr std::uint64_t first = 0x3c7be0d5a41f3a92ULL;  // an id of this test alone
    constexpr std::uint64_t second = 0x8e0f6a2d7b19c453ULL;
    constexpr std::size_t threadCount = 8;
    const std::size_t lookups = ZEL::StandIn::typeCodeInitLookups(first, second);
    {
        ZEL::ZELTypeCodeCache cache(first, second);
        std::array<std::uint32_t, threadCount> indexes{};
        runTogether(threadCount, [&](std::size_t t) {
            const ZEL::ZELTypeCode_24_8 code = cache.get();
            indexes[t] = code.getIndex();
            EXPECT_EQ(code.getIdFirst(), first);
            EXPECT_EQ(code.getIdSecond(), second);
        });

        EXPECT_NE(indexes[0], 0u);
        for (std::uint32_t index : indexes) EXPECT_EQ(index, indexes[0]);
        const std::size_t asked = ZEL::StandIn::typeCodeInitLookups(first, second) - lookups;
        EXPECT_GE(asked, 1u);
        EXPECT_LE(asked, threadCount);
        EXPECT_EQ(ZEL::StandIn::typeCodeReferences(first, second), 1u)
            << "the slot holds one reference, however many threads filled it";
    }
    EXPECT_EQ(ZEL::StandIn::typeCodeReferences(first, second), 0u);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
