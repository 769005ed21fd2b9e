// Event dispatch against a careful hand-written dispatcher, and a cached service getter against
// a map lookup by a freshly built key, side by side in one run. Every run installs its own host
// objects and takes them back before it ends, so runs may come in any order.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/IZELEventHandler.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "bench/BenchServiceAccess.h"
#include "bench/CountedHostObject.h"
#include "bench/CountingHandler.h"
#include "bench/LockedHandlerVector.h"
#include "bench/PerHandler.h"
#include "framework/zel/ZELEvent.h"

namespace {

using orvo::kelda::plugin::dromla::EventHandler;
using orvo::kelda::plugin::dromla::IZELEventHandler;
using orvo::kelda::plugin::dromla::ServiceHelper;

constexpr std::int64_t kDomain = 4711;

using dromla::bench::CountingHandler;
using dromla::bench::reportPerHandler;

// Marks the run failed unless every handler was called once per iteration.
void checkEveryHandlerRan(benchmark::State& state, const std::vector<CountingHandler>& handlers) {
    for (const CountingHandler& handler : handlers) {
        if (handler.calls() != static_cast<std::int64_t>(state.iterations())) {
            state.SkipWithError("a handler was not called once per event");
            return;
        }
    }
}

// The run's handlers registered with the dispatcher for kDomain, and unregistered at the end.
class RegisteredHandlers {
public:
    explicit RegisteredHandlers(std::vector<CountingHandler>& handlers)
        : m_dispatcher(*EventHandler::instance()) {
        for (CountingHandler& handler : handlers)
            m_dispatcher.addDomainEventHandler(kDomain, &handler);
    }
    ~RegisteredHandlers() { m_dispatcher.removeDomainEventHandlers(kDomain); }
    RegisteredHandlers(const RegisteredHandlers&) = delete;
    RegisteredHandlers& operator=(const RegisteredHandlers&) = delete;

    EventHandler& dispatcher() { return m_dispatcher; }

private:
    EventHandler& m_dispatcher;
};

void Dispatch(benchmark::State& state) {
    std::vector<CountingHandler> handlers(static_cast<std::size_t>(state.range(0)));
    ZEL::Framework::ZELEvent event;
    event.domainId = kDomain;
    {
        RegisteredHandlers registered(handlers);
        EventHandler& dispatcher = registered.dispatcher();
        for (auto _ : state) benchmark::DoNotOptimize(dispatcher.handleEvent(event));
    }
    checkEveryHandlerRan(state, handlers);
    reportPerHandler(state);
}
// Beside the baseline at a few handlers; alone at many, where the copy is what costs.
BENCHMARK(Dispatch)->Arg(1)->Arg(8)->Arg(64)->Arg(1024)->Arg(4096)->Arg(16384)->Arg(65536);

// The baseline, in the same shared library as the handlers.
void DispatchBaseline(benchmark::State& state) {
    std::vector<CountingHandler> handlers(static_cast<std::size_t>(state.range(0)));
    ZEL::Framework::ZELEvent event;
    event.domainId = kDomain;
    {
        dromla::bench::LockedHandlerVector baseline;
        for (CountingHandler& handler : handlers) baseline.add(&handler);
        for (auto _ : state) benchmark::DoNotOptimize(baseline.dispatch(event));
    }
    checkEveryHandlerRan(state, handlers);
    reportPerHandler(state);
}
BENCHMARK(DispatchBaseline)->Arg(1)->Arg(8)->Arg(64);

const char* const kSolverKey = "orvo.kelda.plugin.motion.SolverService";

using CountedService = dromla::bench::CountedHostObject<ZEL::ZELIServiceInterface>;
using CountedProvider =
    dromla::bench::CountedHostObject<ZEL::Framework::ZELIServiceProviderInterface>;

// A provider that serves one object under every name.
class SingleServiceProvider : public CountedProvider {
public:
    explicit SingleServiceProvider(ZEL::ZELIServiceInterface* service) : m_service(service) {}
    void getService(ZEL::ZELResult_24_8&, std::string, std::string,
                    ZEL::ZELIService& service) override {
        m_service->addRef();
        service.ptr = m_service;
    }

private:
    ZEL::ZELIServiceInterface* m_service;
};

// The run's provider installed into the library's service lookup; at the end the cache is
// emptied and the library's provider handles are taken back, so that the library holds no
// handle on these objects once they are gone.
class InstalledProvider {
public:
    explicit InstalledProvider(ZEL::Framework::ZELIServiceProviderInterface* provider)
        : m_access(provider) {
        ServiceHelper::setZELServiceAccess(&m_access);
    }
    ~InstalledProvider() {
        ServiceHelper::releaseServices();
        dromla::bench::BenchServiceAccess withoutProvider(nullptr);
        ServiceHelper::setZELServiceAccess(&withoutProvider);
    }
    InstalledProvider(const InstalledProvider&) = delete;
    InstalledProvider& operator=(const InstalledProvider&) = delete;

private:
    dromla::bench::BenchServiceAccess m_access;
};

void CachedServiceGetter(benchmark::State& state) {
    CountedService service;
    SingleServiceProvider provider(&service);
    {
        InstalledProvider installed(&provider);
        // Fills the cache; a lookup that misses the provider's object measures nothing useful.
        if (ServiceHelper::getSolverService().ptr != &service) {
            state.SkipWithError("the service lookup did not find the provider's service");
            return;
        }
        for (auto _ : state) benchmark::DoNotOptimize(ServiceHelper::getSolverService().ptr);
    }
    if (service.references() != 0 || provider.references() != 0)
        state.SkipWithError("the library kept a handle on the run's host objects");
}
BENCHMARK(CachedServiceGetter);

// The baseline: the same key built as a std::string, a std::map::find, one atomic increment
// and decrement.
void CachedServiceGetterBaseline(benchmark::State& state) {
    std::atomic<int> count{1};
    std::map<std::string, std::atomic<int>*> cache;
    for (const char* key : {"ZEL.EOM.EOMCore", "orvo.kelda.appfw.AppExecutive", kSolverKey})
        cache[key] = &count;
    for (auto _ : state) {
        const std::string key(kSolverKey);
        auto found = cache.find(key);
        found->second->fetch_add(1, std::memory_order_relaxed);
        benchmark::DoNotOptimize(found->second);
        found->second->fetch_sub(1, std::memory_order_acq_rel);
    }
}
BENCHMARK(CachedServiceGetterBaseline);

}  // namespace
