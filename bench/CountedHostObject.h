// A minimal host object for the benchmarks: an atomic count, as host objects keep theirs.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "fakehost/InterfacePack.h"
#include "framework/zel/ZELIServiceInterface.h"
#include "framework/zel/ZELSmartPointer.h"

namespace dromla {
namespace bench {

// Implements the five base operations for every interface of the pack; casts answer this object
// for "ZEL.ZELIService" and the pack's interfaces, 1 for any other. The benchmark owns it unless
// it is made to delete itself at its last release, as a host object does.
template <class First, class... Rest>
class CountedHostObject : public First, public Rest... {
public:
    explicit CountedHostObject(bool deleteOnLastRelease = false)
        : m_deleteOnLastRelease(deleteOnLastRelease) {}
    virtual ~CountedHostObject() = default;

    void addRef() override { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release(ZEL::ZELIServiceDisposer**) override {
        if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1 && m_deleteOnLastRelease)
            delete this;
    }
    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override {
        return dromla::testing::InterfacePack<First, Rest...>::cast(this, *id, out) ? 0 : 1;
    }
    // An interface may overload getName with an operation of its own; those stay visible.
    using First::getName;
    using Rest::getName...;
    std::string getName() override { return "CountedHostObject"; }
    std::uint64_t getObjectId() override { return 1; }

    // The references held on this object now; 0 once every handle on it was released.
    int references() const noexcept { return m_count.load(std::memory_order_acquire); }

    // A new handle on this object as I (one more reference).
    template <class I>
    ZEL::ZELSmartPointer<I> handle() {
        ZEL::ZELSmartPointer<I> result;
        result.ptr = static_cast<I*>(this);
        addRef();
        return result;
    }

private:
    std::atomic<int> m_count{0};
    bool m_deleteOnLastRelease;
};

}  // namespace bench
}  // namespace dromla
