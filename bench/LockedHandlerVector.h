// The dispatch baseline as a careful hand-written dispatcher would be: the handler pointers
// copied into a stack buffer under a std::mutex, then the virtual calls without the lock. It
// lives in the handlers' shared library, so that its calls travel as far as the library's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "Utilities/events/IZELEventHandler.h"
#include "framework/zel/ZELEvent.h"

namespace dromla {
namespace bench {

class __attribute__((visibility("default"))) LockedHandlerVector {
public:
    // Handlers a dispatch copies without allocating; more are copied into one allocation.
    static constexpr std::size_t kOnStack = 64;

    void add(orvo::kelda::plugin::dromla::IZELEventHandler* handler);
    // Copies the handlers under the lock, then calls each without it; true when one was called.
    bool dispatch(const ZEL::Framework::ZELEvent& event);

private:
    std::mutex m_lock;
    std::vector<orvo::kelda::plugin::dromla::IZELEventHandler*> m_handlers;
};

}  // namespace bench
}  // namespace dromla
