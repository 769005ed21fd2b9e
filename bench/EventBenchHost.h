// The host of one event registration run: a counting event manager in the host service cache and
// the plug-in's initializer service as the listener the library subscribes.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "ZEL/Framework/ZELIEventListenerInterface.h"
#include "bench/BenchServiceAccess.h"
#include "bench/CountedHostObject.h"
#include "bench/CountingEventManager.h"

namespace ZEL {
namespace Framework {
class ZELIServiceAccess;
}
}  // namespace ZEL

namespace dromla {
namespace bench {

// Installed while it lives. `end` (or the destructor, without the check) takes back what was
// installed. The listener is one object for the process: the library's default listener keeps
// the first one it finds until the library is unloaded.
class EventBenchHost {
public:
    EventBenchHost();
    ~EventBenchHost();
    EventBenchHost(const EventBenchHost&) = delete;
    EventBenchHost& operator=(const EventBenchHost&) = delete;

    const CountingEventManager& manager() const noexcept { return m_manager; }

    // Takes the host back and marks the run failed unless the library gave back every reference
    // it took on the host's objects, but for the default listener's one on the listener.
    void end(benchmark::State& state);

private:
    void takeBack();

    CountingEventManager m_manager;
    BenchServiceAccess m_access;
    ZEL::Framework::ZELIServiceAccess* m_previousAccess;
    bool m_installed = true;
};

}  // namespace bench
}  // namespace dromla
