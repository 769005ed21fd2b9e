// A fake host trash bin: keeps what was thrown in until it is purged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "fakehost/FakeHostObject.h"
#include "orvo/kelda/appfw/ZELITrashBinInterface.h"

namespace dromla {
namespace testing {

// `onCall` runs inside each purge with "purge", so a test can see where it falls among other
// host calls.
class FakeTrashBin : public FakeHostObject<orvo::kelda::appfw::ZELITrashBinInterface> {
public:
    explicit FakeTrashBin(std::string name = "FakeTrashBin") : FakeHostObject(std::move(name)) {}

    // Puts `count` more deleted entities into the bin.
    void throwIn(int count) { m_content += count; }
    // Entities in the bin that were not purged yet.
    int content() const noexcept { return m_content; }
    int purges() const noexcept { return m_purges; }
    // Later purges answer with this code (0: success).
    void setPurgeResultCode(std::int32_t code) { m_code = code; }
    void onCall(std::function<void(const std::string&)> hook) { m_hook = std::move(hook); }

    void purge(ZEL::ZELResult_24_8& result) override {
        ++m_purges;
        if (m_hook) m_hook("purge");
        result.code = m_code;
        if (m_code == 0) m_content = 0;
    }

private:
    std::function<void(const std::string&)> m_hook;
    std::int32_t m_code = 0;
    int m_content = 0;
    int m_purges = 0;
};

}  // namespace testing
}  // namespace dromla
