/*
 * Compares LogicDictionary with std::unordered_map in looking up and walking the same entries, and
 * checks what a PriorityQueue snapshot costs. Registries fills both maps alike before the timing
 * starts, so the benchmarks differ only in the container they read.
 */
#include <cstdint>
#include <unordered_map>

#include "base/priority_queue.h"
#include "bench/support/allocation_counter.h"
#include "common/containers/logic_dictionary.h"
#include "common/random/random_extensions.h"

namespace Wallkeep {
namespace {

/// The same entities in both containers, by ids that rise with gaps, as in a fight under way.
struct Registries {
    // Adds a quarter more entries than asked for, then removes that many at random from both maps.
    // For a count of 16, 20 go in and 4 come out. Afterwards `Ids` lists exactly the keys that are
    // left.
    explicit Registries(std::int64_t count) {
        // The fixed seed gives each run of the same count the same ids.
        Random random(1);
        std::int64_t id = 0;
        for (std::int64_t i = 0; i < count + count / 4; ++i) {
            id += random.Next(1, 12);
            Ids.push_back(id);
            Ordered.Add(id, id);
            Unordered.emplace(id, id);
        }
        // The shuffle scatters the removals and also leaves the lookups in an order unrelated to
        // that of insertion.
        RandomExtensions::Shuffle(random, Ids);
        for (; std::ssize(Ids) > count; Ids.pop_back()) {
            Ordered.Remove(Ids.back());
            Unordered.erase(Ids.back());
        }
    }

    std::vector<std::int64_t> Ids;
    LogicDictionary<std::int64_t, std::int64_t> Ordered;
    std::unordered_map<std::int64_t, std::int64_t> Unordered;
};

void LookUpInLogicDictionary(benchmark::State& state) {
    const Registries registries(state.range(0));
    for (auto _ : state) {
        for (const std::int64_t id : registries.Ids) {
            // Every id in `Ids` is present, so the result can be dereferenced unchecked.
            benchmark::DoNotOptimize(*registries.Ordered.TryGetValue(id));
        }
    }
}
BENCHMARK(LookUpInLogicDictionary)->Arg(16)->Arg(1000);

void LookUpInUnorderedMap(benchmark::State& state) {
    const Registries registries(state.range(0));
    for (auto _ : state) {
        for (const std::int64_t id : registries.Ids) {
            benchmark::DoNotOptimize(registries.Unordered.find(id)->second);
        }
    }
}
BENCHMARK(LookUpInUnorderedMap)->Arg(16)->Arg(1000);

template <class Map>
void Walk(benchmark::State& state, const Map& map) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto& [id, value] : map) {
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void WalkLogicDictionary(benchmark::State& state) {
    // The temporary Registries lives until the whole call ends, so the reference that Walk holds
    // stays valid, and it is built before Walk's loop begins.
    Walk(state, Registries(state.range(0)).Ordered);
}
BENCHMARK(WalkLogicDictionary)->Arg(16)->Arg(64)->Arg(1000);

void WalkUnorderedMap(benchmark::State& state) {
    Walk(state, Registries(state.range(0)).Unordered);
}
BENCHMARK(WalkUnorderedMap)->Arg(16)->Arg(64)->Arg(1000);

void SnapshotFourFilters(benchmark::State& state) {
    int filters[4] = {};
    PriorityQueue<int*> queue;
    for (int& filter : filters) {
        queue.Enqueue(&filter, 0);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (int* filter : queue.Snapshot()) {
            benchmark::DoNotOptimize(filter);
        }
    }
}
BENCHMARK(SnapshotFourFilters);

} // namespace
} // namespace Wallkeep
