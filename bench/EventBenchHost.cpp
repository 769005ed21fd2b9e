#include "bench/EventBenchHost.h"

#include "orvo/kelda/appfw/Corvelle.h"

namespace dromla {
namespace bench {

using orvo::kelda::appfw::Corvelle;

namespace {

// Events go nowhere: the registration is what is measured.
class Listener : public CountedHostObject<ZEL::Framework::ZELIEventListenerInterface> {
public:
    void handleEvent(const ZEL::Framework::ZELEvent&) override {}
};

// Made before the library's default listener first takes it, so it is destroyed after the
// default listener lets it go at exit.
Listener& processListener() {
    static Listener listener;
    return listener;
}

}  // namespace

EventBenchHost::EventBenchHost()
    : m_access(nullptr, "orvo.kelda.plugin.dromla.DromlaPluginInitializer", &processListener()),
      m_previousAccess(Corvelle::zelServiceAccess_) {
    Corvelle::eventManager_ = m_manager.handle<ZEL::Framework::ZELIEventManagerInterface>();
    Corvelle::zelServiceAccess_ = &m_access;
}

EventBenchHost::~EventBenchHost() { takeBack(); }

void EventBenchHost::end(benchmark::State& state) {
    takeBack();
    if (m_manager.references() != 0 || processListener().references() > 1)
        state.SkipWithError("the library kept a handle on the run's host objects");
}

void EventBenchHost::takeBack() {
    if (!m_installed) return;
    m_installed = false;
    Corvelle::eventManager_.reset();
    Corvelle::zelServiceAccess_ = m_previousAccess;
}

}  // namespace bench
}  // namespace dromla
