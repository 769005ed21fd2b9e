// Event dispatch against a locked copy of a handler vector, and a cached service getter against
// a map lookup by a freshly built key, side by side in one run.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/IZELEventHandler.h"
#include "Utilities/runtime/ServiceHelper.h"
#include "ZEL/Framework/ZELIServiceAccess.h"
#include "ZEL/Framework/ZELIServiceProviderInterface.h"
#include "bench/CountedHostObject.h"
#include "bench/CountingHandler.h"
#include "bench/LockedHandlerVector.h"
#include "framework/zel/ZELEvent.h"

namespace {

using orvo::kelda::plugin::dromla::EventHandler;
using orvo::kelda::plugin::dromla::IZELEventHandler;
using orvo::kelda::plugin::dromla::ServiceHelper;

constexpr std::int64_t kDomain = 4711;

using dromla::bench::CountingHandler;

void Dispatch(benchmark::State& state) {
    std::vector<CountingHandler> handlers(static_cast<std::size_t>(state.range(0)));
    EventHandler& dispatcher = *EventHandler::instance();
    for (CountingHandler& handler : handlers) dispatcher.addDomainEventHandler(kDomain, &handler);
    ZEL::Framework::ZELEvent event;
    event.domainId = kDomain;
    for (auto _ : state) benchmark::DoNotOptimize(dispatcher.handleEvent(event));
    dispatcher.removeDomainEventHandlers(kDomain);
}
BENCHMARK(Dispatch)->Arg(1)->Arg(8)->Arg(64);

// The baseline, in the same shared library as the handlers.
void DispatchBaseline(benchmark::State& state) {
    std::vector<CountingHandler> handlers(static_cast<std::size_t>(state.range(0)));
    dromla::bench::LockedHandlerVector baseline;
    for (CountingHandler& handler : handlers) baseline.add(&handler);
    ZEL::Framework::ZELEvent event;
    event.domainId = kDomain;
    for (auto _ : state) benchmark::DoNotOptimize(baseline.dispatch(event));
}
BENCHMARK(DispatchBaseline)->Arg(1)->Arg(8)->Arg(64);

const char* const kSolverKey = "orvo.kelda.plugin.motion.SolverService";

using CountedService = dromla::bench::CountedHostObject<ZEL::ZELIServiceInterface>;

// A provider that serves one object under every name.
class SingleServiceProvider
    : public dromla::bench::CountedHostObject<ZEL::Framework::ZELIServiceProviderInterface> {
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

class ProviderAccess : public ZEL::Framework::ZELIServiceAccess {
public:
    explicit ProviderAccess(ZEL::Framework::ZELIServiceProviderInterface* provider)
        : m_provider(provider) {}
    virtual ~ProviderAccess() = default;
    ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> getServiceProvider()
        override {
        ZEL::ZELSmartPointer<ZEL::Framework::ZELIServiceProviderInterface> provider;
        m_provider->addRef();
        provider.ptr = m_provider;
        return provider;
    }
    ZEL::ZELIService getService(ZEL::ZELResult_24_8&, const std::string&) override {
        return ZEL::ZELIService();
    }

private:
    ZEL::Framework::ZELIServiceProviderInterface* m_provider;
};

void CachedServiceGetter(benchmark::State& state) {
    CountedService service;
    SingleServiceProvider provider(&service);
    ProviderAccess access(&provider);
    ServiceHelper::setZELServiceAccess(&access);
    benchmark::DoNotOptimize(ServiceHelper::getSolverService().ptr);  // fills the cache
    for (auto _ : state) benchmark::DoNotOptimize(ServiceHelper::getSolverService().ptr);
    ServiceHelper::releaseServices();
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
