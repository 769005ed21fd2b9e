#include "bench/EventBenchHost.h"

#include "orvo/kelda/appfw/Corvelle.h"
#include "tests/support/EventListenerAccess.h"

namespace dromla {
namespace bench {

using orvo::kelda::appfw::Corvelle;

EventBenchHost::EventBenchHost()
    : m_access(nullptr, "orvo.kelda.plugin.dromla.DromlaPluginInitializer", &m_listener),
      m_previousAccess(Corvelle::zelServiceAccess_) {
    Corvelle::eventManager_ = m_manager.handle<ZEL::Framework::ZELIEventManagerInterface>();
    Corvelle::zelServiceAccess_ = &m_access;
}

EventBenchHost::~EventBenchHost() { takeBack(); }

void EventBenchHost::end(benchmark::State& state) {
    takeBack();
    if (m_manager.references() != 0 || m_listener.references() != 0)
        state.SkipWithError("the library kept a handle on the run's host objects");
}

void EventBenchHost::takeBack() {
    if (!m_installed) return;
    m_installed = false;
    // The default listener keeps its listener for the process; it asks the host on the way.
    dromla::testing::EventListenerAccess::resetDefaultListener();
    Corvelle::eventManager_.reset();
    Corvelle::zelServiceAccess_ = m_previousAccess;
}

}  // namespace bench
}  // namespace dromla
