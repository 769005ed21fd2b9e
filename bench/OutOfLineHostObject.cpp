/*
 * Keeps one atomic count that starts at zero, so a new object has no references until a handle
 * calls addRef.
 */
#include "bench/OutOfLineHostObject.h"

#include "fakehost/InterfacePack.h"

namespace dromla {
namespace bench {

OutOfLineHostObject::OutOfLineHostObject() = default;
OutOfLineHostObject::~OutOfLineHostObject() = default;

std::unique_ptr<OutOfLineHostObject> OutOfLineHostObject::make() {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<OutOfLineHostObject>(new OutOfLineHostObject);
}

void OutOfLineHostObject::addRef() { m_count.fetch_add(1, std::memory_order_relaxed); }

void OutOfLineHostObject::release(ZEL::ZELIServiceDisposer**) {
    // Pairs with the acquire load in references(): whoever reads the lowered count also sees the
    // work done before the release.
    m_count.fetch_sub(1, std::memory_order_acq_rel);
}

std::int32_t OutOfLineHostObject::castTo(const ZEL::ZELUuid128* id, void** out) {
    // 0 means granted, 1 refused.
    return dromla::testing::InterfacePack<ZEL::ZELIServiceInterface>::cast(this, *id, out) ? 0 : 1;
}

std::string OutOfLineHostObject::getName() { return "OutOfLineHostObject"; }

std::uint64_t OutOfLineHostObject::getObjectId() { return 1; }

int OutOfLineHostObject::references() const noexcept {
    return m_count.load(std::memory_order_acquire);
}

}  // namespace bench
}  // namespace dromla
