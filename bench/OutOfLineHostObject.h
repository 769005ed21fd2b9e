// A host object whose operations live in a shared library of their own, as a real host object's
// live in the host's library: a handle's addRef and release reach it through its interface and
// the compiler can neither see their bodies nor inline them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/zel/ZELIServiceInterface.h"

namespace dromla {
namespace bench {

// Counts its references atomically; casts answer it for "ZEL.ZELIService" only. The benchmark
// owns it: the last release does not delete it.
class __attribute__((visibility("default"))) OutOfLineHostObject
    : public ZEL::ZELIServiceInterface {
public:
    // Made in the library, so that the caller never learns the object's exact type and every
    // call goes through the interface, as a host object's do.
    static std::unique_ptr<OutOfLineHostObject> make();
    virtual ~OutOfLineHostObject();

    void addRef() override;
    void release(ZEL::ZELIServiceDisposer** disposer) override;
    std::int32_t castTo(const ZEL::ZELUuid128* id, void** out) override;
    std::string getName() override;
    std::uint64_t getObjectId() override;

    // The references held on this object now.
    int references() const noexcept;

private:
    OutOfLineHostObject();

    std::atomic<int> m_count{0};
};

}  // namespace bench
}  // namespace dromla
