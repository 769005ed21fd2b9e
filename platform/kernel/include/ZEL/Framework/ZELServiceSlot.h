// The address of a typed handle, as a kernel operation that fills "the handle's service" sees it.
#pragma once

#include "framework/zel/ZELInterfaceTypeId.h"
#include "framework/zel/ZELSmartPointer.h"

namespace ZEL {
namespace Framework {

// Lets a callee read the handle's interface record and fill the handle with an object, cast to
// that interface, without knowing the handle's type.
class ZELServiceSlot {
public:
    template <class I>
    explicit ZELServiceSlot(ZELSmartPointer<I>* handle) noexcept
        : m_handle(handle), m_type(handle->type), m_fill(&fillHandle<I>) {}

    // The record of the interface the handle holds.
    const ZELInterfaceTypeId* type() const noexcept { return m_type; }
    // Releases what the handle held, then casts `source` to the handle's interface (no throw);
    // the handle takes a reference of its own.
    void fill(ZELIServiceInterface* source) const { m_fill(m_handle, source); }

private:
    template <class I>
    static void fillHandle(void* handle, ZELIServiceInterface* source) {
        auto* typed = static_cast<ZELSmartPointer<I>*>(handle);
        typed->reset();
        typed->castFrom(source, false);
    }

    void* m_handle;
    const ZELInterfaceTypeId* m_type;
    void (*m_fill)(void*, ZELIServiceInterface*);
};

}  // namespace Framework
}  // namespace ZEL
