#include "bench/LockedHandlerVector.h"

namespace dromla {
namespace bench {

void LockedHandlerVector::add(orvo::kelda::plugin::dromla::IZELEventHandler* handler) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_handlers.push_back(handler);
}

bool LockedHandlerVector::dispatch(const ZEL::Framework::ZELEvent& event) {
    std::vector<orvo::kelda::plugin::dromla::IZELEventHandler*> copy;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        copy = m_handlers;
    }
    for (orvo::kelda::plugin::dromla::IZELEventHandler* handler : copy)
        handler->handleEvent(event.domainId, event);
    return !copy.empty();
}

}  // namespace bench
}  // namespace dromla
