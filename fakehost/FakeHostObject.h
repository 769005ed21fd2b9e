// A fake host object implementing any set of host interfaces, counting what is done to it.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "fakehost/FakeObjectCounters.h"
#include "fakehost/HostOperationLog.h"
#include "fakehost/InterfacePack.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace dromla {
namespace testing {

// A disposer that counts how often it was disposed.
class FakeDisposer : public ZEL::ZELIServiceDisposer {
public:
    void dispose() override { ++m_disposed; }
    int disposedCount() const noexcept { return m_disposed.load(); }

private:
    std::atomic<int> m_disposed{0};
};

// Implements the five base operations for every interface in the pack. The test owns the
// object (it is never deleted by its last release), so a release too many is counted instead
// of crashing, and the fixture can check at the end that every reference came back.
//
// Casts answer 0 for "ZEL.ZELIService" and every interface of the pack, 1 for any other id;
// `refuseCasts` and `refuseInterface` choose other answers.
template <class First, class... Rest>
class FakeHostObject : public First, public Rest... {
public:
    explicit FakeHostObject(std::string name = "FakeHostObject", std::uint64_t objectId = 0)
        : m_name(std::move(name)), m_objectId(objectId) {
        FakeObjectCounters::objectMade();
    }
    FakeHostObject(const FakeHostObject&) = delete;
    FakeHostObject& operator=(const FakeHostObject&) = delete;
    virtual ~FakeHostObject() { FakeObjectCounters::objectGone(); }

    void addRef() override {
        ++m_refCount;
        ++m_addRefCalls;
        FakeObjectCounters::referenceAdded();
    }

    void release(ZEL::ZELIServiceDisposer** disposer) override {
        ++m_releaseCalls;
        int expected = m_refCount.load();
        do {
            if (expected == 0) {
                FakeObjectCounters::overReleased();
                return;
            }
        } while (!m_refCount.compare_exchange_weak(expected, expected - 1));
        FakeObjectCounters::referenceDropped();
        if (m_handBackDisposer && disposer != nullptr) *disposer = &m_disposer;
    }

    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override {
        ++m_castCalls;
        *out = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_castRequests.push_back(*id);
            auto refused = m_refusals.find({id->first, id->second});
            if (refused != m_refusals.end()) return refused->second;
        }
        if (m_refuseAll != 0) return m_refuseAll;
        return Pack::cast(this, *id, out) ? 0 : 1;
    }

    // An interface may overload getName with an operation of its own; those stay visible.
    using First::getName;
    using Rest::getName...;
    std::string getName() override { return m_name; }
    std::uint64_t getObjectId() override { return m_objectId; }

    // A new handle on this object as I (one more reference). As ZELIService it is the first
    // interface's base, which stays unambiguous when the fake implements several interfaces.
    template <class I>
    ZEL::ZELSmartPointer<I> handle() {
        ZEL::ZELSmartPointer<I> result;
        if constexpr (std::is_same<I, ZEL::ZELIServiceInterface>::value)
            result.ptr = asService();
        else
            result.ptr = static_cast<I*>(this);
        result.ptr->addRef();
        return result;
    }
    // The object as its first interface's base, as the host hands it out (no reference).
    ZEL::ZELIServiceInterface* asService() noexcept { return Pack::asService(this); }

    // Every cast is refused with rc (0 restores the normal answers).
    void refuseCasts(std::int32_t rc) noexcept { m_refuseAll = rc; }
    // Casts to that interface are refused with rc (0 restores the normal answer for it).
    template <class I>
    void refuseInterface(std::int32_t rc) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::pair<std::uint64_t, std::uint64_t> id{I::interfaceTypeId()->idFirst,
                                                         I::interfaceTypeId()->idSecond};
        if (rc == 0)
            m_refusals.erase(id);
        else
            m_refusals[id] = rc;
    }
    // From now on the host operations a fake logs go into `log` as "label.operation" (null: no
    // longer logged). The fake keeps a plain pointer: the log must outlive its use.
    void logOperationsIn(HostOperationLog* log, std::string label) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log = log;
        m_logLabel = std::move(label);
    }
    // Release hands back this object's disposer.
    void handBackDisposer(bool on) noexcept { m_handBackDisposer = on; }
    const FakeDisposer& disposer() const noexcept { return m_disposer; }

    int refCount() const noexcept { return m_refCount.load(); }
    int addRefCalls() const noexcept { return m_addRefCalls.load(); }
    int releaseCalls() const noexcept { return m_releaseCalls.load(); }
    int castCalls() const noexcept { return m_castCalls.load(); }
    std::vector<ZEL::ZELUuid128> castRequests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_castRequests;
    }

protected:
    // Notes a host operation of this fake in the test's log, when one was given.
    void logOperation(const char* operation) {
        HostOperationLog* log = nullptr;
        std::string label;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_log == nullptr) return;
            log = m_log;
            label = m_logLabel;
        }
        log->add(label, operation);
    }

private:
    using Pack = InterfacePack<First, Rest...>;

    std::string m_name;
    std::uint64_t m_objectId;
    std::atomic<int> m_refCount{0};
    std::atomic<int> m_addRefCalls{0};
    std::atomic<int> m_releaseCalls{0};
    std::atomic<int> m_castCalls{0};
    std::atomic<std::int32_t> m_refuseAll{0};
    std::atomic<bool> m_handBackDisposer{false};
    FakeDisposer m_disposer;
    mutable std::mutex m_mutex;
    std::vector<ZEL::ZELUuid128> m_castRequests;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::int32_t> m_refusals;
    HostOperationLog* m_log = nullptr;
    std::string m_logLabel;
};

}  // namespace testing
}  // namespace dromla
