/*
 * Compares raising an Event with calling four std::function objects in a loop. In both, each
 * handler adds 1 to a Counter of its own, so the difference lies in the dispatch.
 */
#include <array>
#include <functional>

#include "base/event.h"
#include "bench/support/allocation_counter.h"

namespace Wallkeep {
namespace {

struct Counter {
    void Add(int amount) { Total += amount; }

    int Total = 0;
};

void RaiseEventWithFourHandlers(benchmark::State& state) {
    std::array<Counter, 4> counters;
    Event<int> event;
    // The handlers bind addresses inside `counters`, which is declared before `event` and so
    // outlives it.
    for (Counter& counter : counters) {
        event += Bind<&Counter::Add>(&counter);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        event(1);
        // Makes the totals count as used, so that the compiler cannot drop the additions.
        benchmark::DoNotOptimize(counters);
    }
}
BENCHMARK(RaiseEventWithFourHandlers);

void LoopOverFourStdFunctions(benchmark::State& state) {
    std::array<Counter, 4> counters;
    std::vector<std::function<void(int)>> functions;
    for (Counter& counter : counters) {
        functions.emplace_back([&counter](int amount) { counter.Add(amount); });
    }
    for (auto _ : state) {
        for (const auto& function : functions) {
            function(1);
        }
        benchmark::DoNotOptimize(counters);
    }
}
BENCHMARK(LoopOverFourStdFunctions);

} // namespace
} // namespace Wallkeep
