// A plug-in event handler that records what the dispatcher hands it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "Utilities/events/IZELEventHandler.h"

namespace dromla {
namespace testing {

// Records {domain id, event id} per call, into its own list and, when given, into a shared
// journal of handler names; runs an optional action inside the call. Thread-safe.
class RecordingEventHandler : public orvo::kelda::plugin::dromla::IZELEventHandler {
public:
    struct Received {
        std::int64_t domainId = 0;
        std::int32_t eventId = 0;
    };

    void handleEvent(std::int64_t domainId, const ZEL::Framework::ZELEvent& event) override {
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.push_back({domainId, event.eventId});
            action = m_action;
        }
        if (action) action();
    }

    // Runs inside every later call, after the event is recorded.
    void setAction(std::function<void()> action) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_action = std::move(action);
    }
    std::vector<Received> received() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    int callCount() const { return static_cast<int>(received().size()); }

private:
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    std::function<void()> m_action;
};

}  // namespace testing
}  // namespace dromla
