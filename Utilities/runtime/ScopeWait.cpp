#include "Utilities/runtime/ScopeWait.h"

#include <cstdint>

#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIEventManagerInterface.h"
#include "ZEL/ZELResult_24_8.h"
#include "framework/zel/ZELEvent.h"
#include "orvo/kelda/appfw/IFrameworkAccessInterface.h"
#include "orvo/kelda/appfw/ZELITransactionBrokerFactoryInterface.h"

namespace orvo {
namespace kelda {
namespace plugin {
namespace dromla {

namespace {

constexpr std::int32_t kWaitStart = 20;
constexpr std::int32_t kWaitEnd = 21;
const char* const kWaitDomain = "orvo.kelda.appfw.CmdProcessor";
const char* const kWaitReceiver = "appfw.CommandSS";

// Sends the wait event `eventId` with empty data to the command subsystem; skipped without
// framework access or event manager. Throws when the framework access service refuses its
// interface.
void sendWaitEvent(std::int32_t eventId) {
    ZEL::ZELSmartPointer<appfw::IFrameworkAccessInterface> access;
    access = ServiceHelper::getFrameworkAccess();
    if (!access) return;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIEventManagerInterface> events =
        access->getEventManager();
    if (!events) return;

    std::int64_t domainId = 0;  // an unknown domain leaves 0
    ZEL::ZELResult_24_8 lookup;
    events->getDomainID(lookup, kWaitDomain, &domainId);

    ZEL::Framework::ZELEvent event;
    event.domainId = domainId;
    event.eventId = eventId;
    ZEL::ZELResult_24_8 sent;
    access->sendEvent(sent, kWaitReceiver, event, false);
}

}  // namespace

ScopeWait::ScopeWait(bool showWait, bool transaction) : m_showWait(showWait) {
    if (m_showWait) sendWaitEvent(kWaitStart);
    if (!transaction) return;
    bool beginCalled = false;
    try {
        ZEL::ZELSmartPointer<appfw::ZELITransactionBrokerFactoryInterface> factory;
        factory = ServiceHelper::getTransactionBroker();
        if (!factory) return;
        ZEL::ZELResult_24_8 created;
        factory->createBroker(created, &m_broker);
        if (m_broker) {
            // Set before the call: a begin that throws may still have opened the transaction.
            beginCalled = true;
            ZEL::ZELResult_24_8 begun;
            m_broker->begin(begun);
        }
    } catch (...) {
        // No destructor runs for an object that was never made: end here what was begun, or the
        // host shows a wait (and holds a transaction) that never ends. A broker the factory
        // handed out before it threw never began, so it is only released.
        if (!beginCalled) m_broker.reset();
        finish();
        throw;
    }
}

ScopeWait::ScopeWait(const ScopeWait& other) = default;

ScopeWait& ScopeWait::operator=(const ScopeWait& other) = default;

ScopeWait::~ScopeWait() { finish(); }

void ScopeWait::finish() noexcept {
    // The transaction ends before the wait end is announced, each on its own: a failure of one
    // must not keep the other from happening, and nothing may leave a destructor.
    if (m_broker) {
        try {
            ZEL::ZELResult_24_8 ended;
            m_broker->end(ended);
        } catch (...) {
        }
    }
    if (m_showWait) {
        try {
            sendWaitEvent(kWaitEnd);
        } catch (...) {
        }
    }
}

}  // namespace dromla
}  // namespace plugin
}  // namespace kelda
}  // namespace orvo
