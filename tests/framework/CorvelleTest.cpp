/*
 * Checks the static service handles of Corvelle, which carry the type record of their interface
 * even while they point to no service. The second test shows that clear() forgets the service
 * access but leaves such a record in place.
 */
#include "orvo/kelda/appfw/Corvelle.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

using orvo::kelda::appfw::Corvelle;

// A service access that knows nothing; only its address matters here.
class EmptyServiceAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    // Both overrides return empty handles, so no service can be obtained through this object.
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override {
        return {};
    }
    ZEL::ZELIService getService(ZEL::ZELResult_24_8&, const std::string&) override { return {}; }
};

class CorvelleTest : public HostFixture {};

TEST_F(CorvelleTest, EmptyHandlesCarryTheRecordsOfTheirInterfaces) {
    // Pairs a handle's type record with the key it must carry. entRefFactory_ and
    // entRefContainerFactory_ are two handles to one interface, so they share a key.
    const std::pair<const ZELInterfaceTypeId*, const char*> handles[] = {
        {Corvelle::frameworkAccess_.type, "orvo.kelda.appfw.IFrameworkAccess"},
        {Corvelle::eventManager_.type, "ZEL.Framework.ZELIEventManager"},
        {Corvelle::entRefListFactory_.type,
         "ZEL.PersistenceFW.CAEData.IEntityReferenceListFactory"},
        {Corvelle::rootManager_.type, "orvo.kelda.appfw.IRootManager"},
        {Corvelle::entRefFactory_.type, "orvo.kelda.appfw.IEntRefContainerFactory"},
        {Corvelle::entRefContainerFactory_.type, "orvo.kelda.appfw.IEntRefContainerFactory"},
        {Corvelle::PFW_.type, "ZEL.PersistenceFW.CAEData.IPFW"},
        {Corvelle::transactionBrokerFactory_.type, "orvo.kelda.appfw.ZELITransactionBrokerFactory"},
        {Corvelle::eomObjectFactory_.type, "ZEL.EOM.IEOMObjectFactory"},
        {Corvelle::commandProcessor_.type, "orvo.kelda.appfw.ICmdProcessor"},
    };
    for (const auto& [record, key] : handles) {
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(record, nullptr) << key;
        EXPECT_EQ(record->key, key);
    }
    EXPECT_EQ(Corvelle::frameworkAccess_.ptr, nullptr);
    EXPECT_EQ(Corvelle::commandProcessor_.ptr, nullptr);
    EXPECT_EQ(Corvelle::typeRegistry_.type->key, "ZEL.Services.TypeRegistry.ITypeRegistry");
}

TEST_F(CorvelleTest, ClearForgetsTheServiceAccessAndKeepsTheRecords) {
    // Lives on the stack, so the static pointer to it must be cleared before the test returns.
    EmptyServiceAccess access;
    Corvelle::zelServiceAccess_ = &access;
    // Remembered before clear(), to show that the very same record stays and not merely an equal
    // one.
    const ZELInterfaceTypeId* record = Corvelle::rootManager_.type;
    Corvelle::clear();
    EXPECT_EQ(Corvelle::zelServiceAccess_, nullptr);
    EXPECT_EQ(Corvelle::rootManager_.type, record);
    EXPECT_EQ(Corvelle::rootManager_.ptr, nullptr);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
