/*
 * Times starting and destroying a logic timer, updating a thousand live ones, and passing a
 * message through MessageLooper. Each callback bumps a Counter on the benchmark's stack. One
 * untimed round comes before the counting of allocations, so that first-use growth is left out.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "common/messaging/message_looper.h"
#include "common/timers/logic_timer.h"
#include "sample/app/host/standard_timer_factory.h"

namespace Wallkeep {
namespace {

struct Counter {
    void Count() { ++Total; }

    std::int64_t Total = 0;
};

void LogicTimerStartAndDestroy(benchmark::State& state) {
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
    Counter counter;
    const auto live = [&] {
        StartLogicTimer("Buff.DurationTimer", 1000, Bind<&Counter::Count>(&counter)).Reset();
    };
    live();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        live();
    }
}
BENCHMARK(LogicTimerStartAndDestroy);

void LogicTimerTick(benchmark::State& state) {
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
    Counter counter;
    // Declared after `counter`, so the timers are destroyed before the object that their callbacks
    // point to.
    std::vector<OwnedTimer> timers(1000);
    for (OwnedTimer& timer : timers) {
        timer = StartLogicTimer("Buff.IntervalTimer", 33, Bind<&Counter::Count>(&counter));
    }
    LogicTimerManager::Instance().Update();
    // Forgets the calls of the untimed update, so that the total covers the measured ones alone.
    counter.Total = 0;
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            LogicTimerManager::Instance().Update();
        }
    }
    // Counts callbacks that really ran, not timers times iterations, so an update in which nothing
    // was due adds nothing.
    state.SetItemsProcessed(counter.Total);
}
BENCHMARK(LogicTimerTick);

void MessageLooperPostAndRun(benchmark::State& state) {
    Counter counter;
    const auto postAndRun = [&] {
        // With 21 characters the name exceeds the 15 that libstdc++ stores inside a string, so
        // copying it into a std::string would show up as an allocation.
        MessageLooper::Instance().Post(Bind<&Counter::Count>(&counter), "A name of some length");
        MessageLooper::Instance().RunOnce();
    };
    postAndRun();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        postAndRun();
    }
}
BENCHMARK(MessageLooperPostAndRun);

} // namespace
} // namespace Wallkeep
