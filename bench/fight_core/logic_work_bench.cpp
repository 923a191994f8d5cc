/*
 * Compares running small works directly in a loop with handing them to LogicWorkManager as a
 * batch, for 10, 100 and 1,000 works. The difference is what the batch costs or gains.
 */
#include <vector>

#include "bench/support/allocation_counter.h"
#include "fight_core/frame/logic_work_manager.h"
#include "tests/support/fight/frame_loop_test.h"

namespace Wallkeep::AppCore {
namespace {

/// About 0.2 µs of arithmetic, on a cache line of its own.
class alignas(64) SmallWork final : public ILogicWork {
public:
    std::string_view GetName() const override { return "SmallWork"; }

    void OnExecute() override {
        std::uint64_t state = _state;
        for (int i = 0; i < 200; ++i) {
            // Each step needs the result of the one before, and DoNotOptimize keeps the chain from
            // being folded. The unsigned product simply wraps.
            state = state * 6364136223846793005u + 1;
            benchmark::DoNotOptimize(state);
        }
        _state = state;
    }

    void OnComplete() override {}

private:
    std::uint64_t _state = 1;
};

void RunWorksInline(benchmark::State& state) {
    std::vector<SmallWork> works(state.range(0));
    for (auto _ : state) {
        for (SmallWork& work : works) {
            work.OnExecute();
        }
    }
}
BENCHMARK(RunWorksInline)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime();

void RunWorksAsBatch(benchmark::State& state) {
    const Standalone<FrameLoopTest> app;
    LogicWorkManager& batch = LogicWorkManager::Instance();
    batch.Start();
    std::vector<SmallWork> works(state.range(0));
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (SmallWork& work : works) {
            // The works are added anew in every iteration, so the time includes filling the batch.
            batch.AddWork(work);
        }
        batch.Update();
    }
}
// Wall time, because work done on other threads would not show in this thread's processor time.
BENCHMARK(RunWorksAsBatch)->Arg(10)->Arg(100)->Arg(1000)->UseRealTime();

} // namespace
} // namespace Wallkeep::AppCore
