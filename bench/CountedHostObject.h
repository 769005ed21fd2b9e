// A minimal host object for the benchmarks: an atomic count, as host objects keep theirs.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/zel/ZELIServiceInterface.h"

namespace dromla {
namespace bench {

// Implements the five base operations for I; every cast answers this object. It is never
// deleted by a release: the benchmark owns it.
template <class I>
class CountedHostObject : public I {
public:
    void addRef() override { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release(ZEL::ZELIServiceDisposer**) override {
        m_count.fetch_sub(1, std::memory_order_acq_rel);
    }
    std::int32_t castTo(const ZEL::ZELUuid128*, void** out) override {
        *out = static_cast<I*>(this);
        return 0;
    }
    std::string getName() override { return "CountedHostObject"; }
    std::uint64_t getObjectId() override { return 1; }

private:
    std::atomic<int> m_count{1};
};

}  // namespace bench
}  // namespace dromla
