/*
 * Compares a table of interface identifiers with a second copy of the expected values, and checks
 * that the getters built from that table hand out matching records. The expected rows drive
 * everything: one test walks both tables side by side, and another turns each row number into a
 * template argument, so that each row gets a class with its own getter. A further test looks at
 * three real interfaces and finds their expected row by key instead of by position. The order of
 * the two tables therefore matters, and a new interface needs its row at the same index in both.
 */
#include "framework/zel/ZELInterfaceTypeId.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELInterfaceIds.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/IPluginInterface.h"

namespace dromla {
namespace testing {
namespace {

// One expected row. The two halves together form a 128-bit identifier, and idFirst is the upper
// half, the one that carries the UUID version digit.
struct ExpectedRecord {
    const char* key;
    std::uint64_t idFirst;
    std::uint64_t idSecond;
};

// The host's keys and identifiers, as the host publishes them.
constexpr ExpectedRecord kExpected[] = {
    {"ZEL.ZELIService", 0x2f3e0c2315203494ULL, 0x97dd8c68fad5821eULL},
    {"ZEL.EOM.IEOMAssemblyRep", 0x39d7fc956a743d00ULL, 0x89ac93dcefaa79d2ULL},
    {"ZEL.EOM.IEOMDependencies", 0xd8fbf8f566a43648ULL, 0x84543ac17f73a460ULL},
    {"ZEL.EOM.IEOMDependencyManager", 0x3f60b969077f3175ULL, 0xb9523140331050e8ULL},
    {"ZEL.EOM.IEOMInstance", 0xe710bc850d77397aULL, 0x8a906b46f122023eULL},
    {"ZEL.EOM.IEOMObject", 0x0ed91838164f3111ULL, 0xa17624d6083d3df8ULL},
    {"ZEL.EOM.IEOMObjectFactory", 0xa2d1d8b2bb883e00ULL, 0x82b31b4223aee3c5ULL},
    {"ZEL.EOM.IEOMPart", 0xe6882e0414cd3c55ULL, 0xb5071e1a62e7b15eULL},
    {"ZEL.EOM.IEOMUndoRedo", 0x17413891a49b3cd5ULL, 0x95d219ed5aa77554ULL},
    {"ZEL.Framework.Logger.ZELILogger", 0x9ec44d40cee83057ULL, 0x8c6b5947e1afddedULL},
    {"ZEL.Framework.ZELIConfiguration", 0x527e71584c84314eULL, 0x8ce830da1dc5e4fcULL},
    {"ZEL.Framework.ZELIConfigurationManager", 0xdcb155eb2ca93ca1ULL, 0x9cf18e45b9b8167dULL},
    {"ZEL.Framework.ZELIEventListener", 0xe56f791d56413006ULL, 0xaecaf649d26394e9ULL},
    {"ZEL.Framework.ZELIEventManager", 0xb9a3449fea7938c4ULL, 0xa76e5da3c1a834d2ULL},
    {"ZEL.Framework.ZELIServiceProvider", 0x75411b72e6683d45ULL, 0x96ec37fdc7862eecULL},
    {"ZEL.Framework.ZELITextTranslationTable", 0xe6e4beab03dc3c25ULL, 0xb89713f3fb2455dfULL},
    {"ZEL.PersistenceFW.CAEData.IAssembly", 0x1f189831c039315fULL, 0x8c60715881a2b508ULL},
    {"ZEL.PersistenceFW.CAEData.IContainer", 0x34ad06b63d273ba1ULL, 0x91734d3248f970c0ULL},
    {"ZEL.PersistenceFW.CAEData.IEntityReferenceConstList", 0x23b1527ebcd736e6ULL,
     0x8edca8c553de4ee6ULL},
    {"ZEL.PersistenceFW.CAEData.IEntityReferenceList", 0x396ce07390a23abcULL,
     0xb3d9f1ec0109e0f1ULL},
    {"ZEL.PersistenceFW.CAEData.IEntityReferenceListFactory", 0x248de9d4cd193b92ULL,
     0xb4a7eca4d5ca1ffbULL},
    {"ZEL.PersistenceFW.CAEData.IModel", 0xa1b1183d408435fcULL, 0xae74c0f203e3943eULL},
    {"ZEL.PersistenceFW.CAEData.IPFW", 0xa55cd727698634afULL, 0xa721447bd4437a4eULL},
    {"ZEL.PersistenceFW.CAEData.IPart", 0xa1e6a7625a563060ULL, 0x93324eab05051d44ULL},
    {"ZEL.PersistenceFW.CAEData.IPersistenceSession", 0x514b4e640486311bULL, 0xae9f89571bc18ed0ULL},
    {"ZEL.PersistenceFW.CAEData.IPersistentObject", 0x2d675fc4c1bf39b5ULL, 0xbacecd4e50221f47ULL},
    {"ZEL.PersistenceFW.CAEData.IProject", 0x3559e30b20593befULL, 0xbb8be65f2c97b36fULL},
    {"orvo.kelda.appfw.ICmdCommand", 0x14aeafaea7a03b47ULL, 0x8351a051f34471d6ULL},
    {"orvo.kelda.appfw.ICmdProcessor", 0xd889d765f19839a7ULL, 0x8192a2db9e93e6dfULL},
    {"orvo.kelda.appfw.IEntRef", 0xb6d9f9a25d03392eULL, 0x9099d7c1a989d0e1ULL},
    {"orvo.kelda.appfw.IEntRefContainerFactory", 0x0f0e53197d813fd3ULL, 0x9d1c5078d0f01767ULL},
    {"orvo.kelda.appfw.IEntRefContentIterator", 0x88ff6e7b04b63bc6ULL, 0x8f06fc504310a4ceULL},
    {"orvo.kelda.appfw.IEntRefList", 0x405a2bf33eaf38b5ULL, 0x81e2466eb876d2bfULL},
    {"orvo.kelda.appfw.IEntity", 0x6040592948cf3822ULL, 0x9fdf71dd8aaf61e3ULL},
    {"orvo.kelda.appfw.IFrameworkAccess", 0xa3296e34cbbc3af3ULL, 0x923729dbd108bf25ULL},
    {"orvo.kelda.appfw.IInterfaceAdapterManager", 0x18bb09cff69e343dULL, 0xa1126ec332c2681bULL},
    {"orvo.kelda.appfw.IPlugin", 0x0b8093e84c043336ULL, 0x865188d394963dabULL},
    {"orvo.kelda.appfw.IProductInfo", 0x2d5535c392f23b28ULL, 0xbf48e7bae14f36e1ULL},
    {"orvo.kelda.appfw.IRootManager", 0x14748e49495a390aULL, 0x85b5f44772f456baULL},
    {"orvo.kelda.appfw.ISelectionManager", 0x386cc52e9cf23505ULL, 0xacde12753b448dacULL},
    {"orvo.kelda.appfw.IURCommand", 0x70e02036969f3da4ULL, 0x8f54a618dae83032ULL},
    {"orvo.kelda.appfw.ZELIAppExecutive", 0x30253cc3b7043299ULL, 0x947a26ba13804dd9ULL},
    {"orvo.kelda.appfw.ZELIGuiExecutive", 0x30c09d3660f13054ULL, 0x82c0af44856ae4eeULL},
    {"orvo.kelda.appfw.ZELIInvoker", 0x13a01956d9ff3d2bULL, 0x82d99e6b6ec41aaeULL},
    {"orvo.kelda.appfw.ZELITransactionBroker", 0xeb5789a5c03e33dbULL, 0xa60d8d3af09065efULL},
    {"orvo.kelda.appfw.ZELITransactionBrokerFactory", 0xb03e93a4cfcb3ebdULL, 0x8de7d81d67fcc0c5ULL},
    {"orvo.kelda.appfw.ZELITrashBin", 0x6ed4097f20733598ULL, 0xa86b5ab37c3abefaULL},
    {"orvo.kelda.appfw.ZELITrashBinFactory", 0x2333186755873b1cULL, 0xba1e11aeeecbf9f8ULL},
    {"orvo.kelda.plugin.baseplugin.ZELIModelManagement", 0xc5bad093f71e3818ULL,
     0x9ee6f12a90e888a9ULL},
    {"orvo.kelda.plugin.shell.IGetManagers", 0x81d0c8ede4a33892ULL, 0xb55ca34103598a69ULL},
    {"orvo.kelda.plugin.shell.IViewport", 0x77aedc6dd7c43a13ULL, 0xa15d95ee4b32fdabULL},
    {"orvo.kelda.plugin.shell.IViewportManager", 0xcc65bcd3908a3fc3ULL, 0x8243c8084490fa4fULL},
};
// Taken from the array itself, so the loops and the index sequence below follow the expected rows
// without a second number to maintain.
constexpr std::size_t kInterfaceCount = sizeof kExpected / sizeof kExpected[0];
// Stops the build when a row is dropped or added by accident; a deliberate change to the list has
// to change this number too.
static_assert(kInterfaceCount == 52, "the host publishes 52 interface records");

// An interface whose record getter is made from row N of the library's table.
template <std::size_t N>
class RowInterface : public ZEL::ZELIServiceInterface {
public:
    // N is a template argument, so RowInterface<0> and RowInterface<1> are unrelated classes, each
    // with its own getter. A run-time index could not do this, because the getter belongs to the
    // class and not to an object.
    ZEL_INTERFACE_TYPE(*ZEL::InterfaceIds::kAllInterfaceIds[N])

protected:
    // Nothing here creates a RowInterface; the tests use only its static getter. Being protected,
    // the destructor also keeps outside code from destroying an object through this type.
    ~RowInterface() = default;
};

// Runs the same check for each index in the pack. The fold over the comma operator expands to one
// call per row, in order from the first index to the last, and each call asks the row's getter
// twice.
template <std::size_t... N>
void checkRowGetters(std::index_sequence<N...>) {
    // The check is a lambda returning void because ASSERT_NE leaves by a plain return. A null
    // record thus ends the check of that row only, before it is dereferenced, and the fold goes on
    // with the next row.
    auto check = [](const ZELInterfaceTypeId* first, const ZELInterfaceTypeId* second,
                    const ExpectedRecord& expected) {
        SCOPED_TRACE(expected.key);
        ASSERT_NE(first, nullptr);
        // Compares addresses, not contents: a getter that built an equal but new record on each
        // call would fail here.
        EXPECT_EQ(first, second) << "two calls of one getter must hand out the same record";
        EXPECT_EQ(first->key, expected.key);
        EXPECT_EQ(first->idFirst, expected.idFirst);
        EXPECT_EQ(first->idSecond, expected.idSecond);
        EXPECT_FALSE(first->owned);
    };
    (check(RowInterface<N>::interfaceTypeId(), RowInterface<N>::interfaceTypeId(), kExpected[N]),
     ...);
}

// Row i is compared with row i, so a table with the right entries in another order fails as well.
TEST(InterfaceTypeId, TableHoldsEveryHostRecordInOrder) {
    // This has to be an ASSERT: the loop below indexes the library's table up to kInterfaceCount,
    // and a shorter table would be read past its end.
    ASSERT_EQ(std::size(ZEL::InterfaceIds::kAllInterfaceIds), kInterfaceCount);
    // Collects the keys across all rows, since a repeated key cannot be seen by looking at one row
    // alone.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < kInterfaceCount; ++i) {
        const ZEL::ZELInterfaceIdEntry& entry = *ZEL::InterfaceIds::kAllInterfaceIds[i];
        SCOPED_TRACE(kExpected[i].key);
        // One side is made a std::string so that the characters are compared. The expected key is
        // a plain pointer, and two plain pointers would be compared by address.
        EXPECT_EQ(std::string(entry.key), kExpected[i].key);
        EXPECT_EQ(entry.idFirst, kExpected[i].idFirst);
        EXPECT_EQ(entry.idSecond, kExpected[i].idSecond);
        // insert() reports false in second when the key is already in the set, which happens if an
        // earlier row used it.
        EXPECT_TRUE(keys.insert(entry.key).second) << "duplicate key";
    }
}

TEST(InterfaceTypeId, EveryIdentifierIsANameBasedVersion3Uuid) {
    for (const ZEL::ZELInterfaceIdEntry* entry : ZEL::InterfaceIds::kAllInterfaceIds) {
        SCOPED_TRACE(entry->key);
        // The version is the top digit of the lowest 16 bits of the first half. For
        // 0x2f3e0c2315203494 those bits are 0x3494, and shifting by 12 and masking leaves 3.
        EXPECT_EQ((entry->idFirst >> 12) & 0xFu, 3u) << "version nibble";
        // The variant is the top two bits of the second half. For 0x97dd8c68fad5821e the leading
        // byte 0x97 is 1001 0111 in binary, so the shift leaves 10, which is 2; a valid second
        // half starts with the digit 8, 9, a or b.
        EXPECT_EQ(entry->idSecond >> 62, 2u) << "variant bits 10";
    }
}

// The sequence runs from 0 to kInterfaceCount - 1 and is expanded at compile time, which is what
// lets each number serve as a template argument.
TEST(InterfaceTypeId, GettersMakeOneUnownedRecordEachAndKeepIt) {
    checkRowGetters(std::make_index_sequence<kInterfaceCount>());
}

TEST(InterfaceTypeId, HostInterfaceGettersCarryTheirTableRecord) {
    const std::pair<const ZELInterfaceTypeId*, const char*> records[] = {
        {ZEL::ZELIServiceInterface::interfaceTypeId(), "ZEL.ZELIService"},
        {orvo::kelda::appfw::IFrameworkAccessInterface::interfaceTypeId(),
         "orvo.kelda.appfw.IFrameworkAccess"},
        {orvo::kelda::appfw::IPluginInterface::interfaceTypeId(), "orvo.kelda.appfw.IPlugin"},
    };
    for (const auto& [record, key] : records) {
        SCOPED_TRACE(key);
        EXPECT_EQ(record->key, key);
        EXPECT_FALSE(record->owned);
        // Without this flag a key that matches no expected row would skip both comparisons below
        // and the test would pass without having checked an identifier.
        bool found = false;
        for (const ExpectedRecord& expected : kExpected)
            if (record->key == expected.key) {
                found = true;
                EXPECT_EQ(record->idFirst, expected.idFirst);
                EXPECT_EQ(record->idSecond, expected.idSecond);
            }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(ZEL::ZELIServiceInterface::interfaceTypeId(),
              ZEL::ZELIServiceInterface::interfaceTypeId());
}

}  // namespace
}  // namespace testing
}  // namespace dromla
