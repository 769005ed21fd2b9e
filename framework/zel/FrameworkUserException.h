// What the six framework exception types share: type code by dotted name, clone, the raise
// protocol and the creator the kernel makes them with.
#pragma once

#include <string>

#include "ZEL/ZELTypeCode_24_8.h"
#include "ZEL/ZELUserException_24.h"

namespace ZEL {
namespace detail {

// T names itself with `static constexpr const char* kTypeName` and copies its added field in
// its own `copyData`.
template <class T>
class FrameworkUserException : public ZELUserException_24 {
public:
    using ZELUserException_24::ZELUserException_24;

    // Asks the kernel for the code of the dotted type name.
    ZELTypeCode_24_8 getTypeCode() const override {
        return getCachedTypeCode_24_8(T::kTypeName, false);
    }

    // A new heap copy, owned by the caller; its data is copied from this one.
    ZELException_24* clone() const override {
        T* copy = new T(static_cast<const T&>(*this));
        copy->copyData(*this);
        return copy;
    }

    // Never returns. A heap object (made by a creator) is consumed: it is copied, deleted, and
    // the copy raised; any other object stays alive and a copy of it is raised.
    void throwit(const std::string& context) override {
        (void)applyErrorPolicy(context);
        T& self = static_cast<T&>(*this);
        if (!isHeapObject()) {
            setThrow();
            throw T(self);
        }
        T local(self);
        delete this;
        local.setThrow();
        throw T(local);
    }

    // The creator registered with the kernel: a new, empty heap object.
    static ZELException_24* create() { return new T(true); }
};

}  // namespace detail
}  // namespace ZEL
