// A std::set of object ids keyed by GUIDCompare against one keyed by std::pair, side by side in
// one run: 10,000 ids inserted, then each found.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Utilities/model/GUIDCompare.h"
#include "framework/zel/GUIDDATA.h"

namespace {

using ZEL::PersistenceFW::CAEData::GUIDDATA;

constexpr std::size_t kIds = 10000;

// Distinct ids in a scrambled order, both words spread over their whole range (splitmix64).
const std::vector<GUIDDATA>& ids() {
    static const std::vector<GUIDDATA> made = [] {
        std::vector<GUIDDATA> out;
        std::uint64_t state = 0x9e3779b97f4a7c15ull;
        auto next = [&state] {
            std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            return z ^ (z >> 31);
        };
        for (std::size_t i = 0; i < kIds; ++i) {
            // Every fourth id shares its first word with the one before, so second words count.
            const std::uint64_t first = (i % 4 == 3) ? out.back().first : next();
            out.push_back({first, next()});
        }
        return out;
    }();
    return made;
}

void GUIDCompareSetInsertFind(benchmark::State& state) {
    const auto& source = ids();
    for (auto _ : state) {
        std::set<GUIDDATA, orvo::kelda::plugin::dromla::GUIDCompare> set;
        for (const GUIDDATA& id : source) set.insert(id);
        std::size_t found = 0;
        for (const GUIDDATA& id : source) found += set.count(id);
        benchmark::DoNotOptimize(found);
        if (found != kIds) {
            state.SkipWithError("an inserted id was not found");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kIds));
}
BENCHMARK(GUIDCompareSetInsertFind);

void PairSetInsertFind(benchmark::State& state) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> source;
    for (const GUIDDATA& id : ids()) source.emplace_back(id.first, id.second);
    for (auto _ : state) {
        std::set<std::pair<std::uint64_t, std::uint64_t>> set;
        for (const auto& id : source) set.insert(id);
        std::size_t found = 0;
        for (const auto& id : source) found += set.count(id);
        benchmark::DoNotOptimize(found);
        if (found != kIds) {
            state.SkipWithError("an inserted id was not found");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kIds));
}
BENCHMARK(PairSetInsertFind);

}  // namespace
