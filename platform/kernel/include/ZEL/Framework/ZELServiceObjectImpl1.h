// The framework's generic base of service objects that a module implements for the host.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "ZEL/Framework/KernelEntryPoints.h"
#include "ZEL/Framework/ZELIServiceObjectOwner.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

namespace detail {

// The interface a handle type holds.
template <class Handle>
struct HandleInterface;

template <class I>
struct HandleInterface<ZELSmartPointer<I>> {
    using type = I;
};

}  // namespace detail

// Implements the five base operations for one host interface, the one `Handle` holds, and
// leaves that interface's own operations to the derived class. The object counts its own
// references atomically (the host may add and release them from any thread), starts with none,
// and deletes itself when the last one is released: create it on the heap and hand it to a
// handle at once. `Name` is the text every object of the class reports as its name.
//
// An owner is only ever attached by the framework (`attachOwner`); an object with an owner
// hands the owner's disposer to the caller of its last release and gives its ids back.
template <class Handle, const char* Name>
class ZELServiceObjectImpl1 : public detail::HandleInterface<Handle>::type {
public:
    using Interface = typename detail::HandleInterface<Handle>::type;

    // No references yet; the object id comes from the service manager (1 without one).
    ZELServiceObjectImpl1() : m_name(Name) {
        ZELSmartPointer<ZELIServiceManagerInterface> manager = getServiceManagerInterface_24_8();
        if (manager) {
            ZELResult_24_8 result;  // not examined: the manager writes the id or leaves 1
            manager->allocateObjectId(result, &m_objectId);
        }
    }
    ZELServiceObjectImpl1(const ZELServiceObjectImpl1&) = delete;
    ZELServiceObjectImpl1& operator=(const ZELServiceObjectImpl1&) = delete;

    // One more reference.
    void addRef() override { m_refCount.fetch_add(1, std::memory_order_relaxed); }

    // One reference less; the thread that drops the last one deletes the object. *disposer
    // receives the owner's disposer at the last release of an owned object, else null.
    void release(ZELIServiceDisposer** disposer) override {
        if (disposer != nullptr) *disposer = nullptr;
        if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        ZELIServiceObjectOwner* owner = m_owner;
        if (owner == nullptr) {
            delete this;
            return;
        }
        const std::uint64_t objectId = m_objectId;
        ZELIServiceDisposer* handedOut = owner->detach();
        if (disposer != nullptr) *disposer = handedOut;
        m_owner = nullptr;  // the destructor must not hand the owner word back as well
        delete this;
        if (!owner->releaseObjectId(objectId) && disposer != nullptr) *disposer = nullptr;
    }

    // 0 and the object (no reference added) for "ZEL.ZELIService" and the implemented
    // interface; 1 and null for any other id.
    std::int32_t castTo(const ZELUuid128* id, void** out) override {
        *out = nullptr;
        if (matches(ZELIServiceInterface::interfaceTypeId(), *id) ||
            matches(Interface::interfaceTypeId(), *id)) {
            *out = static_cast<Interface*>(this);
            return 0;
        }
        return 1;
    }

    // A copy of the class's name text.
    std::string getName() override { return m_name; }
    // The id the service manager gave the object at construction.
    std::uint64_t getObjectId() override { return m_objectId; }

    // The framework's attachment of an owner, told of the object's end; no reference is taken.
    void attachOwner(ZELIServiceObjectOwner* owner, std::uint64_t ownerWord) noexcept {
        m_owner = owner;
        m_ownerWord = ownerWord;
    }

protected:
    // Reached only through the last release. An owner still attached gets its word back.
    virtual ~ZELServiceObjectImpl1() {
        if (m_owner != nullptr) m_owner->releaseObjectId(m_ownerWord);
    }

private:
    static bool matches(const ZELInterfaceTypeId* record, const ZELUuid128& id) noexcept {
        return record->idFirst == id.first && record->idSecond == id.second;
    }

    std::atomic<std::uint32_t> m_refCount{0};
    std::uint64_t m_objectId = 1;
    std::uint64_t m_ownerWord = 0;
    std::string m_name;
    ZELIServiceObjectOwner* m_owner = nullptr;
};

}  // namespace Framework
}  // namespace ZEL
