// Registration against the number of handlers: each iteration adds every handler and removes
// them all again, through the host's subscription calls of the first add and the last removal
// and the default listener's lookups of every add. The cost per handler should stay flat: at
// 16k handlers in one domain within 2 times its figure at 1k, at 64k within 4 times, in address
// order (added and removed lowest first) and in random order alike.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/events/EventHandler.h"
#include "Utilities/events/IZELEventHandler.h"
#include "bench/CountingHandler.h"
#include "bench/EventBenchHost.h"
#include "bench/PerHandler.h"
#include "framework/zel/ZELEvent.h"

namespace {

using orvo::kelda::plugin::dromla::EventHandler;
using orvo::kelda::plugin::dromla::IZELEventHandler;

using dromla::bench::CountingHandler;
using dromla::bench::EventBenchHost;

// Far from the ids the host gives its named domains, so every one is subscribed as a channel.
constexpr std::int64_t kFirstDomain = 1000000;
constexpr std::size_t kPerDomain = 16;

enum class Order { Ascending, Random };

// One registration: the domain and the handler that goes to it.
using Registration = std::pair<std::int64_t, IZELEventHandler*>;

// Every handler, `perDomain` to a domain with the lower addresses in the lower domains: lowest
// address first, or shuffled the same way on every run.
std::vector<Registration> registrationsOf(std::vector<CountingHandler>& handlers,
                                          std::size_t perDomain, Order order, std::uint32_t seed) {
    std::vector<Registration> registrations;
    registrations.reserve(handlers.size());
    for (std::size_t i = 0; i < handlers.size(); ++i)
        registrations.emplace_back(kFirstDomain + static_cast<std::int64_t>(i / perDomain),
                                   &handlers[i]);
    if (order == Order::Random)
        std::shuffle(registrations.begin(), registrations.end(), std::mt19937(seed));
    return registrations;
}

// Marks the run failed unless every domain was subscribed at its first add and unsubscribed at
// its last removal, once per iteration, and has no handler left.
void checkEveryDomainCameAndWent(benchmark::State& state, const EventBenchHost& host,
                                 std::int64_t domains) {
    const auto iterations = static_cast<std::int64_t>(state.iterations());
    ZEL::Framework::ZELEvent event;
    for (std::int64_t domain = kFirstDomain; domain < kFirstDomain + domains; ++domain) {
        event.domainId = domain;
        if (host.manager().subscriptions(domain) != iterations ||
            host.manager().unsubscriptions(domain) != iterations) {
            state.SkipWithError("a domain was not subscribed and unsubscribed once per iteration");
            return;
        }
        if (EventHandler::instance()->handleEvent(event) !=
            ZEL::Framework::HandleEventStatus::NotHandled) {
            state.SkipWithError("a domain kept a handler after every removal");
            return;
        }
    }
}

// Adds every handler, in the order given, and removes every one, in an order of its own.
void AddRemove(benchmark::State& state, std::size_t perDomain, Order order) {
    std::vector<CountingHandler> handlers(static_cast<std::size_t>(state.range(0)));
    const std::vector<Registration> adds = registrationsOf(handlers, perDomain, order, 1);
    const std::vector<Registration> removals = registrationsOf(handlers, perDomain, order, 2);
    EventHandler& dispatcher = *EventHandler::instance();
    EventBenchHost host;
    for (auto _ : state) {
        for (const Registration& add : adds)
            dispatcher.addDomainEventHandler(add.first, add.second);
        for (const Registration& removal : removals)
            dispatcher.removeDomainEventHandler(removal.first, removal.second);
    }
    const auto domains = static_cast<std::int64_t>((handlers.size() + perDomain - 1) / perDomain);
    checkEveryDomainCameAndWent(state, host, domains);
    host.end(state);
    dromla::bench::reportPerHandler(state);
}

void AddRemoveInOneDomain(benchmark::State& state, Order order) {
    AddRemove(state, static_cast<std::size_t>(state.range(0)), order);
}

void AddRemoveSixteenPerDomain(benchmark::State& state, Order order) {
    AddRemove(state, kPerDomain, order);
}

BENCHMARK_CAPTURE(AddRemoveInOneDomain, Ascending, Order::Ascending)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(16384)
    ->Arg(65536);
BENCHMARK_CAPTURE(AddRemoveInOneDomain, Random, Order::Random)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(16384)
    ->Arg(65536);
BENCHMARK_CAPTURE(AddRemoveSixteenPerDomain, Random, Order::Random)->Arg(1024)->Arg(65536);

}  // namespace
