/*
 * Forwards each host event to the dispatcher singleton, then logs its ids with the returned status
 * for tests to copy out.
 */
#include "fakehost/DromlaPluginInitializer.h"

#include "Utilities/events/EventHandler.h"

namespace dromla {
namespace testing {

void DromlaPluginInitializer::handleEvent(const ZEL::Framework::ZELEvent& event) {
    const ZEL::Framework::HandleEventStatus status =
        orvo::kelda::plugin::dromla::EventHandler::instance()->handleEvent(event);
    // Taken only after the dispatch, so no lock is held while handlers run; a throwing dispatch
    // leaves no entry.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deliveries.push_back({event.domainId, event.eventId, status});
}

std::vector<DromlaPluginInitializer::Delivery> DromlaPluginInitializer::deliveries() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_deliveries;
}

}  // namespace testing
}  // namespace dromla
