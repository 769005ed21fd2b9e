// The plug-in's initializer service: the host's listener, handing each event to the dispatcher.
#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "ZEL/Framework/HandleEventStatus.h"
#include "ZEL/Framework/ZELIEventListenerInterface.h"
#include "fakehost/FakeHostObject.h"

namespace dromla {
namespace testing {

// Served under kServiceName by the host's service access. Records each event it received, as
// {domain id, event id}, with the dispatcher's answer. Safe to use from several threads.
class DromlaPluginInitializer : public FakeHostObject<ZEL::Framework::ZELIEventListenerInterface> {
public:
    static constexpr const char* kServiceName = "orvo.kelda.plugin.dromla.DromlaPluginInitializer";

    struct Delivery {
        std::int64_t domainId = 0;
        std::int32_t eventId = 0;
        ZEL::Framework::HandleEventStatus status = ZEL::Framework::HandleEventStatus::NotHandled;
    };

    DromlaPluginInitializer() : FakeHostObject("DromlaPluginInitializer") {}

    // Hands the event to EventHandler::handleEvent; its exceptions reach the host.
    void handleEvent(const ZEL::Framework::ZELEvent& event) override;

    std::vector<Delivery> deliveries() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Delivery> m_deliveries;
};

}  // namespace testing
}  // namespace dromla
