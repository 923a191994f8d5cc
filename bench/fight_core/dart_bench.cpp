#include "bench/support/allocation_counter.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/skills/skill_define.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

/// One frame of darts that circle among 1,000 standing actors and test for hits in vain, since none
/// of those is of their target type. It must not allocate.
void FlyDarts(benchmark::State& state) {
    Standalone<FightTest> fight;
    fight.AddActors(R"({"Tree": {"Type": "Trap", "Radius": 0.5}})");
    fight.AddDefines<SkillDefine>(R"({"Shot": {"UnionType": "NotSame", "TargetType": "Monster"}})");
    fight.AddDefines<DartDefine, ForwardDart>(R"({"Arrow": {
        "MotionMode": "Surround", "Speed": 20, "Radius": 0.5, "EnabledCheckHit": true}})");
    for (int i = 0; i < 1000; ++i) {
        fight.Spawn("Tree", 1, Vector3(i % 32 * 3 - 48, 0, i / 32 * 3 - 48));
    }
    Actor& owner = fight.Spawn("Tree");
    const auto skill = DefineManager::Instance().GetDefine<SkillDefine>("Shot");
    for (int i = 0; i < state.range(0); ++i) {
        const Vector3 start(i % 64 - 32, 0, i % 61 - 30);
        fight.GetFight().AddDart("Arrow", owner, skill.get(), start, FixedTargetTracker::Create({}),
                                 i + 1);
    }
    fight.Step(10);
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            fight.Step();
        }
    }
    fight.EndFight();
}
BENCHMARK(FlyDarts)->Arg(500)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Wallkeep::AppCore
