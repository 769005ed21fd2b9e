// How fakes answer through an out-handle: the old object released, the new one referenced.
#pragma once

#include "framework/zel/ZELSmartPointer.h"

namespace dromla {
namespace testing {

// Leaves `out` holding `object` with one new reference, or null when `object` is null.
template <class I>
void handOut(ZEL::ZELSmartPointer<I>& out, I* object) {
    out.reset();
    if (object == nullptr) return;
    object->addRef();
    out.ptr = object;
}

}  // namespace testing
}  // namespace dromla
