// Typed handles on host interfaces: one reference per handle, casts by interface identifier.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "ZEL/ZELSystemException_24.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELInterfaceTypeId.h"

namespace ZEL {

namespace detail {

// The one release routine of every handle type: release, dispose a disposer handed back once,
// and free a record the host marked owned.
inline void releaseHandle(ZELIServiceInterface*& object, const ZELInterfaceTypeId*& type) noexcept {
    if (object != nullptr) {
        ZELIServiceDisposer* disposer = nullptr;
        object->release(&disposer);
        if (disposer != nullptr) disposer->dispose();
        object = nullptr;
    }
    if (type != nullptr && type->owned) {
        delete type;
        type = nullptr;
    }
}

// The text ending of a refused cast with code rc.
inline std::string castRefusalEnding(std::int32_t rc) {
    static const char* const kEndings[] = {
        " failed. Object does not implement the desired interface.",
        " failed. The typecode for the interface could not be loaded",
        " failed. Cannot allocate a version 1 proxy.",
        " failed. Cannot allocate a version 2 proxy.",
    };
    static const char* const kBridges[] = {"CORBA", "C++", "Java", ".NET", "Python"};
    if (rc >= 1 && rc <= 4) return kEndings[rc - 1];
    const std::int32_t bridge = rc / 10000;  // truncates toward zero: negative rc take the last row
    if (bridge >= 1 && bridge <= 5)
        return std::string(" failed. Internal ") + kBridges[bridge - 1] +
               " bridge error=" + std::to_string(rc);
    return " failed (error=" + std::to_string(rc) + ")";
}

// 2010000000 + rc in wrapping 32-bit arithmetic.
inline std::int32_t castRefusalCode(std::int32_t rc) noexcept {
    return static_cast<std::int32_t>(2010000000u + static_cast<std::uint32_t>(rc));
}

}  // namespace detail

// A typed handle on a host interface I: the interface pointer and I's type record (kept even
// when the pointer is null). The handle holds one reference to a non-null object. One handle is
// used by one thread at a time; moving out of it empties it atomically.
//
// Failure policy: only a converting assignment throws (`ZEL::ZELSystemException_24`, when the
// object refuses the interface); `castFrom` throws only when asked to; nothing else throws.
template <class I>
class ZELSmartPointer {
    static_assert(std::is_base_of<ZELIServiceInterface, I>::value,
                  "handles hold host interfaces derived from ZELIServiceInterface");

public:
    // A null handle with I's record.
    ZELSmartPointer() noexcept : ptr(nullptr), type(I::interfaceTypeId()) {}
    // Adds a reference; the copy takes I's own record, never the source's.
    ZELSmartPointer(const ZELSmartPointer& other) noexcept
        : ptr(other.ptr), type(I::interfaceTypeId()) {
        if (ptr != nullptr) ptr->addRef();
    }
    // Takes the source's reference (atomically emptying it); the source keeps its record.
    ZELSmartPointer(ZELSmartPointer&& other) noexcept
        : ptr(__atomic_exchange_n(&other.ptr, nullptr, __ATOMIC_ACQ_REL)),
          type(I::interfaceTypeId()) {}
    // A ZELIService from a handle of any interface: adds a reference, makes no cast.
    template <class J, class Self = I,
              class = std::enable_if_t<std::is_same<Self, ZELIServiceInterface>::value &&
                                       !std::is_same<J, ZELIServiceInterface>::value>>
    ZELSmartPointer(const ZELSmartPointer<J>& other) noexcept
        : ptr(other.ptr), type(I::interfaceTypeId()) {
        if (ptr != nullptr) ptr->addRef();
    }
    // Releases the object (disposing a disposer it hands back) and frees an owned record.
    ~ZELSmartPointer() {
        ZELIServiceInterface* object = ptr;
        ptr = nullptr;
        detail::releaseHandle(object, type);
    }

    // Same object: nothing happens. Otherwise releases the old object and adds a reference to
    // the new one; the record stays.
    ZELSmartPointer& operator=(const ZELSmartPointer& other) noexcept {
        if (ptr != other.ptr) {
            releaseObject();
            ptr = other.ptr;
            if (ptr != nullptr) ptr->addRef();
        }
        return *this;
    }
    // Same object: nothing happens. Otherwise releases the old object and takes the source's.
    ZELSmartPointer& operator=(ZELSmartPointer&& other) noexcept {
        if (this != &other && ptr != other.ptr) {
            releaseObject();
            ptr = __atomic_exchange_n(&other.ptr, nullptr, __ATOMIC_ACQ_REL);
        }
        return *this;
    }
    // From a handle of another interface. Same object: nothing happens. Otherwise releases the
    // old object; a ZELIService target copies the pointer with a reference, any other target
    // casts and throws `ZEL::ZELSystemException_24` when the object refuses (leaving it null).
    template <class J, class = std::enable_if_t<!std::is_same<J, I>::value>>
    ZELSmartPointer& operator=(const ZELSmartPointer<J>& other) {
        ZELIServiceInterface* source = other.ptr;
        if (static_cast<ZELIServiceInterface*>(ptr) == source) return *this;
        releaseObject();
        if constexpr (std::is_same<I, ZELIServiceInterface>::value) {
            ptr = source;
            if (ptr != nullptr) ptr->addRef();
        } else {
            castFrom(source, true);
        }
        return *this;
    }

    // Sets the handle to `source` seen as I, with a reference. A null source gives null and calls
    // nothing. A refusal gives null, or with `throwOnFailure` raises `ZEL::ZELSystemException_24`
    // through its `throwit` (code 2010000000 + rc). Does not release what the handle held: use it
    // on an empty handle.
    void castFrom(ZELIServiceInterface* source, bool throwOnFailure) {
        ptr = nullptr;
        if (source == nullptr) return;
        const ZELUuid128 id{type->idFirst, type->idSecond};
        void* out = nullptr;
        const std::int32_t rc = source->castTo(&id, &out);
        if (rc == 0) {
            ptr = static_cast<I*>(out);
            if (ptr != nullptr) ptr->addRef();
            return;
        }
        if (!throwOnFailure) return;
        ZELSystemException_24 error(
            detail::castRefusalCode(rc),
            "Cast from interface ZEL.ZELIService to " + type->key + detail::castRefusalEnding(rc),
            false);
        error.throwit("ZELException");
    }

    // Releases the object (disposing a disposer it hands back); the record stays.
    void reset() noexcept { releaseObject(); }

    // Access to the object without a reference of the caller's own; null for a null handle.
    I* operator->() const noexcept { return ptr; }
    I* get() const noexcept { return ptr; }
    bool isNull() const noexcept { return ptr == nullptr; }
    explicit operator bool() const noexcept { return ptr != nullptr; }

    I* ptr;
    const ZELInterfaceTypeId* type;

private:
    void releaseObject() noexcept {
        if (ptr == nullptr) return;
        ZELIServiceInterface* object = ptr;
        ptr = nullptr;
        const ZELInterfaceTypeId* keep = nullptr;  // assignment keeps the record
        detail::releaseHandle(object, keep);
    }
};

}  // namespace ZEL
