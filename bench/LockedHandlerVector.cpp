/*
 * Calls handlers from a snapshot of the registered pointers, in the order they were added. As the
 * lock is released before the first call, a handler may itself call add; the newcomer is first
 * called by a later dispatch. The pointers are not owned.
 */
#include "bench/LockedHandlerVector.h"

#include <algorithm>
#include <memory>

namespace dromla {
namespace bench {

using orvo::kelda::plugin::dromla::IZELEventHandler;

void LockedHandlerVector::add(IZELEventHandler* handler) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_handlers.push_back(handler);
}

bool LockedHandlerVector::dispatch(const ZEL::Framework::ZELEvent& event) {
    IZELEventHandler* onStack[kOnStack];
    std::unique_ptr<IZELEventHandler*[]> onHeap;
    IZELEventHandler** copy = onStack;
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        count = m_handlers.size();
        // 64 handlers still fit the stack buffer; 65 take the allocation.
        if (count > kOnStack) {
            onHeap.reset(new IZELEventHandler*[count]);
            copy = onHeap.get();
        }
        std::copy(m_handlers.begin(), m_handlers.end(), copy);
    }
    for (std::size_t i = 0; i < count; ++i) copy[i]->handleEvent(event.domainId, event);
    return count != 0;
}

}  // namespace bench
}  // namespace dromla
