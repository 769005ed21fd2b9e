#include "ZEL/Framework/ZELServiceObjectImpl1.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ZEL/StandIn/KernelHost.h"
#include "fakehost/FakeHostObject.h"
#include "fakehost/FakeServiceManager.h"
#include "framework/zel/ZELSmartPointer.h"
#include "orvo/kelda/appfw/ZELIInvokerInterface.h"
#include "tests/support/HostFixture.h"

// The framework's service-object base on an object of the test's own, with the owner protocol
// the framework may attach (the library itself attaches no owner).

namespace {

using dromla::testing::FakeDisposer;
using dromla::testing::FakeServiceManager;
using dromla::testing::HostFixture;
using orvo::kelda::appfw::ZELIInvokerInterface;
using InvokerHandle = ZEL::ZELSmartPointer<ZELIInvokerInterface>;

char kProbeName[] = "PROBE_OBJECT";

class ProbeObject : public ZEL::Framework::ZELServiceObjectImpl1<InvokerHandle, kProbeName> {
public:
    explicit ProbeObject(int& destroyed) : m_destroyed(destroyed) {}
    ZEL::ZELResult_24_8 invoke() override { return ZEL::ZELResult_24_8(0); }

protected:
    ~ProbeObject() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

// Records what the base tells it; `releaseObjectId` answers as configured.
class RecordingOwner : public ZEL::Framework::ZELIServiceObjectOwner {
public:
    explicit RecordingOwner(bool knowsIds) : m_knowsIds(knowsIds) {}
    ZEL::ZELIServiceDisposer* detach() override {
        ++detaches;
        return &disposer;
    }
    bool releaseObjectId(std::uint64_t objectId) override {
        releasedIds.push_back(objectId);
        return m_knowsIds;
    }

    FakeDisposer disposer;
    int detaches = 0;
    std::vector<std::uint64_t> releasedIds;

private:
    bool m_knowsIds;
};

class ServiceObjectImplTest : public HostFixture {
protected:
    // A new object held by one handle (its first reference).
    static InvokerHandle hold(ProbeObject* object) {
        InvokerHandle handle;
        handle.castFrom(object, true);
        return handle;
    }
};

TEST_F(ServiceObjectImplTest, TheLastOfSeveralReferencesDeletesTheObject) {
    int destroyed = 0;
    InvokerHandle first = hold(new ProbeObject(destroyed));
    InvokerHandle second = first;
    first.reset();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(second->getName(), "PROBE_OBJECT");

    // A release hands out no disposer when the object has no owner, last release or not.
    FakeDisposer stale;
    ZEL::ZELIServiceDisposer* disposer = &stale;
    second.ptr->addRef();
    second.ptr->release(&disposer);
    EXPECT_EQ(disposer, nullptr);
    EXPECT_EQ(destroyed, 0);
    second.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ServiceObjectImplTest, ObjectIdIsTheServiceManagersOrOne) {
    int destroyed = 0;
    EXPECT_EQ(hold(new ProbeObject(destroyed))->getObjectId(), 1u);

    auto& manager = make<FakeServiceManager>(90);
    ZEL::StandIn::installServiceManager(
        manager.handle<ZEL::Framework::ZELIServiceManagerInterface>());
    EXPECT_EQ(hold(new ProbeObject(destroyed))->getObjectId(), 90u);
    EXPECT_EQ(manager.allocations(), 1);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(ServiceObjectImplTest, LastReleaseOfAnOwnedObjectHandsOutTheDisposerAndReturnsTheId) {
    auto& manager = make<FakeServiceManager>(500);
    ZEL::StandIn::installServiceManager(
        manager.handle<ZEL::Framework::ZELIServiceManagerInterface>());
    int destroyed = 0;
    auto* object = new ProbeObject(destroyed);
    RecordingOwner owner(true);
    object->attachOwner(&owner, 77);
    InvokerHandle handle = hold(object);
    InvokerHandle other = handle;

    other.reset();  // not the last: the owner hears nothing
    EXPECT_EQ(owner.detaches, 0);

    handle.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner.detaches, 1);
    // The object id goes back once, after the object is gone; the owner word does not, because
    // the object no longer had an owner when its destructor ran.
    EXPECT_EQ(owner.releasedIds, (std::vector<std::uint64_t>{500}));
    EXPECT_EQ(owner.disposer.disposedCount(), 1) << "the releasing handle disposed it";
}

TEST_F(ServiceObjectImplTest, OwnerThatDoesNotKnowTheIdHandsOutNoDisposer) {
    int destroyed = 0;
    auto* object = new ProbeObject(destroyed);
    RecordingOwner owner(false);
    object->attachOwner(&owner, 77);
    hold(object).reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner.releasedIds, (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(owner.disposer.disposedCount(), 0);
}

}  // namespace
