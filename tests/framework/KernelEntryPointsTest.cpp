/*
 * Installs fake objects as the kernel's service manager and kernel access, then fetches them back
 * through the global entry points. Ownership is followed by reference counts: a fake starts at
 * zero, an installed one is held once by the kernel, and each handle in use adds one more. A
 * service lookup goes from the entry point to the fake, which records the requested key and fills
 * the caller's handle through a slot.
 */
#include "ZEL/Framework/KernelEntryPoints.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/Framework/ZELServiceSlot.h"
#include "ZEL/StandIn/KernelHost.h"
#include "tests/framework/ProbeInterfaces.h"
#include "tests/support/HostFixture.h"

namespace dromla {
namespace testing {
namespace {

class FakeServiceManager : public FakeHostObject<ZEL::Framework::ZELIServiceManagerInterface> {
public:
    // Increments before storing, so with a start value of 40 the first call gives 41 and the next
    // 42. The result argument is left untouched.
    void allocateObjectId(ZEL::ZELResult_24_8&, std::uint64_t* objectId) override {
        *objectId = ++m_lastId;
    }

private:
    std::uint64_t m_lastId = 40;
};

// Fills whatever handle it is given with its one object, cast to the handle's interface.
class FakeKernelAccess : public FakeHostObject<ZEL::Framework::ZELIKernelAccessInterface> {
public:
    explicit FakeKernelAccess(ZEL::ZELIServiceInterface* service) : m_service(service) {}
    void getServiceByType(ZEL::ZELResult_24_8&,
                          const ZEL::Framework::ZELServiceSlot& slot) override {
        // The key is noted before the fill, so a request is recorded even when the cast that
        // follows is refused.
        m_keys.push_back(slot.type()->key);
        slot.fill(m_service);
    }
    const std::vector<std::string>& keys() const noexcept { return m_keys; }

private:
    // A plain pointer that adds no reference, which is why the counts in the slot test show only
    // what handles hold. The service must outlive this fake.
    ZEL::ZELIServiceInterface* m_service;
    std::vector<std::string> m_keys;
};

using EntityFake = FakeHostObject<EntityProbeInterface>;

class KernelEntryPointsTest : public HostFixture {};

TEST_F(KernelEntryPointsTest, EntryPointsAreNullUntilSomethingIsInstalled) {
    EXPECT_EQ(ZEL::Framework::getServiceManagerInterface_24_8().ptr, nullptr);
    EXPECT_EQ(ZEL::Framework::getKernelAccessInterface_24_8().ptr, nullptr);
    // The handle carries its interface type even while its object pointer is null.
    EXPECT_EQ(ZEL::Framework::getServiceManagerInterface_24_8().type->key,
              "ZEL.Framework.ZELIServiceManager");
}

TEST_F(KernelEntryPointsTest, InstalledServiceManagerIsHandedOutWithANewReference) {
    auto& manager = make<FakeServiceManager>();
    ZEL::StandIn::installServiceManager(
        manager.handle<ZEL::Framework::ZELIServiceManagerInterface>());
    EXPECT_EQ(manager.refCount(), 1) << "the kernel keeps one reference";
    {
        // The inner block ends this handle's life before the manager is removed. If it lived on,
        // the final count would be 1 instead of 0.
        const auto handle = ZEL::Framework::getServiceManagerInterface_24_8();
        EXPECT_EQ(manager.refCount(), 2);
        ZEL::ZELResult_24_8 result;
        std::uint64_t id = 0;
        handle->allocateObjectId(result, &id);
        EXPECT_EQ(id, 41u);
    }
    ZEL::StandIn::installServiceManager({});
    EXPECT_EQ(manager.refCount(), 0) << "removing it releases the kernel's reference";
}

TEST_F(KernelEntryPointsTest, ServiceSlotFillsTheHandleBehindItAsItsInterface) {
    auto& entity = make<EntityFake>("entity");
    auto& previous = make<EntityFake>("previous");
    auto& access = make<FakeKernelAccess>(entity.asService());
    ZEL::StandIn::installKernelAccess(access.handle<ZEL::Framework::ZELIKernelAccessInterface>());

    // The handle starts out holding another object, so the test can see that filling it gives up
    // the old reference.
    ZEL::ZELSmartPointer<EntityProbeInterface> handle = previous.handle<EntityProbeInterface>();
    ZEL::ZELResult_24_8 result;
    ZEL::Framework::getKernelAccessInterface_24_8()->getServiceByType(
        result, ZEL::Framework::ZELServiceSlot(&handle));
    ASSERT_EQ(access.keys().size(), 1u);
    EXPECT_EQ(access.keys()[0], "orvo.kelda.appfw.IEntity");
    // The cast selects the interface part of the fake, whose address may differ from that of the
    // whole object.
    EXPECT_EQ(handle.ptr, static_cast<EntityProbeInterface*>(&entity));
    EXPECT_EQ(previous.refCount(), 0) << "the slot released what the handle held";
    EXPECT_EQ(entity.refCount(), 1);

    // A refusal leaves the handle null and raises nothing.
    entity.refuseCasts(1);
    EXPECT_NO_THROW(ZEL::Framework::getKernelAccessInterface_24_8()->getServiceByType(
        result, ZEL::Framework::ZELServiceSlot(&handle)));
    // The handle still held the entity from the first lookup, so null here and a count of 0 below
    // show that a refused fill drops the old object too.
    EXPECT_EQ(handle.ptr, nullptr);
    EXPECT_EQ(entity.refCount(), 0);
}

}  // namespace
}  // namespace testing
}  // namespace dromla
