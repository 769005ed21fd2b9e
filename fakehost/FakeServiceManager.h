// A fake kernel service manager: hands out object ids.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "ZEL/Framework/ZELIServiceManagerInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Writes the next id (counting up from the first one given) at every allocation, or, after
// `stopWritingIds`, leaves the caller's id untouched and fails the result.
class FakeServiceManager : public FakeHostObject<ZEL::Framework::ZELIServiceManagerInterface> {
public:
    explicit FakeServiceManager(std::uint64_t firstId = 1000,
                                std::string name = "FakeServiceManager")
        : FakeHostObject(std::move(name)), m_nextId(firstId) {}

    void stopWritingIds() noexcept { m_writes = false; }
    int allocations() const noexcept { return m_allocations.load(); }

    void allocateObjectId(ZEL::ZELResult_24_8& result, std::uint64_t* objectId) override {
        ++m_allocations;
        if (!m_writes) {
            result.code = ZEL::ZELResult_24_8::kGenericFailure;
            return;
        }
        *objectId = m_nextId++;
        result.code = 0;
    }

private:
    std::atomic<std::uint64_t> m_nextId;
    std::atomic<bool> m_writes{true};
    std::atomic<int> m_allocations{0};
};

}  // namespace testing
}  // namespace dromla
