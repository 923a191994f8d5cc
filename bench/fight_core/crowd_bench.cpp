#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "common/defines/define_manager.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/skills/skill_define.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

constexpr int MonstersPerField = 1000;
constexpr int DartsPerField = 500;
constexpr float FieldHalfSize = 48.0f;
constexpr float BeatLength = 8.0f;
/// Long enough for each monster to have walked its beat both ways.
constexpr int WarmUpFrames = 300;
constexpr int MeasuredFrames = 600;

/// Monsters that walk up and down, and darts that bounce around among them. The darts test the
/// monsters that they pass, but are after another type and so hit none.
class Crowd {
public:
    /// The ground is `side` by `side` fields, and `side` is a power of two.
    explicit Crowd(int side) : _halfSize(FieldHalfSize * static_cast<float>(side)) {
        _fight.Options.HalfSize = _halfSize;
        _fight.Options.QuadTreeDepth += std::ilogb(side);
        _fight.AddActors(R"({"Archer": {"Type": "Hero"},
            "Wolf": {"Type": "Monster", "Radius": 0.5, "BaseCharacters": {"WalkRate": 2}}})");
        _fight.AddDefines<SkillDefine>(
            R"({"Shot": {"UnionType": "NotSame", "TargetType": "Boss"}})");
        _fight.AddDefines<DartDefine, ForwardDart>(R"({"Arrow": {"MotionMode": "Line",
            "EnabledBounce": true, "Speed": 20, "Radius": 0.5, "EnabledCheckHit": true}})");
        _fight.StartFight();
        AddMonsters(MonstersPerField * side * side);
        AddDarts(DartsPerField * side * side);
        // Each monster stops at most once in a frame.
        _stopped.reserve(_walkers.size());
        _turning.reserve(_walkers.size());
    }

    ~Crowd() { _fight.EndFight(); }

    void Step() {
        // Those that stopped in the last frame turn back; one that may not walk yet tries again in
        // the next.
        std::swap(_stopped, _turning);
        for (const int index : _turning) {
            Walker& walker = _walkers[index];
            if (walker.Monster->WalkTo(walker.From)) {
                std::swap(walker.From, walker.To);
            } else {
                _stopped.push_back(index);
            }
        }
        _turning.clear();
        _fight.Step();
    }

    int GetDartCount() { return _fight.GetFight().GetDarts().GetCount(); }

private:
    struct Walker {
        Actor* Monster;
        Vector3 From;
        Vector3 To;
    };

    Vector3 PickPoint() const {
        const float reach = _halfSize - BeatLength / 2;
        const float x = RandomExtensions::Next(LogicRandom::Instance(), -reach, reach);
        const float z = RandomExtensions::Next(LogicRandom::Instance(), -reach, reach);
        return {x, 0, z};
    }

    void AddMonsters(int count) {
        const Vector3 halfBeat(0, 0, BeatLength / 2);
        for (int i = 0; i < count; ++i) {
            // Each starts somewhere on its beat, so that they do not all turn in one frame.
            const Vector3 middle = PickPoint();
            const float offset = RandomExtensions::Next(LogicRandom::Instance(), -1.0f, 1.0f);
            Actor& monster = _fight.Spawn("Wolf", 1, middle + halfBeat * offset);
            const int index = static_cast<int>(_walkers.size());
            _walkers.push_back({&monster, middle - halfBeat, middle + halfBeat});
            _stopped.push_back(index);
            monster.OnStateChanged += [this, index](Actor&, ActorState before, ActorState after) {
                if (before == ActorState::Walk && after != ActorState::Walk) {
                    _stopped.push_back(index);
                }
            };
        }
    }

    void AddDarts(int count) {
        Actor& owner = _fight.Spawn("Archer");
        const auto skill = DefineManager::Instance().GetDefine<SkillDefine>("Shot");
        for (int i = 0; i < count; ++i) {
            const Vector3 start = PickPoint();
            const Vector3 farAway = start + PickPoint().Normalized() * 10000.0f;
            _fight.GetFight().AddDart("Arrow", owner, skill.get(), start,
                                      FixedTargetTracker::Create(farAway), i + 1);
        }
    }

    const float _halfSize;
    Standalone<FightTest> _fight;
    std::vector<Walker> _walkers;
    /// The monsters that have stopped since the last frame, by their place in `_walkers`. A
    /// monster tells of its stop, so that a frame need not ask every one of them.
    std::vector<int> _stopped;
    std::vector<int> _turning;
};

/// One frame on one worker, of the 33 ms that it has. For one field the mean should stay within
/// 2 ms and the 99th percentile within 5 ms; 16 fields should cost at most 24 times as much; and no
/// frame should allocate, unless a container holds more than it ever has.
void StepCrowd(benchmark::State& state) {
    Crowd crowd(static_cast<int>(std::sqrt(state.range(0))));
    for (int i = 0; i < WarmUpFrames; ++i) {
        crowd.Step();
    }
    std::vector<double> frameMs;
    frameMs.reserve(MeasuredFrames);
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            // Processor time, so that the percentile does not measure the other programs.
            const std::clock_t start = std::clock();
            crowd.Step();
            frameMs.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        }
    }
    std::ranges::sort(frameMs);
    state.counters["min_ms"] = frameMs.front();
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["darts"] = crowd.GetDartCount();
}
BENCHMARK(StepCrowd)
    ->ArgName("fields")
    ->Arg(1)
    ->Arg(16)
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Wallkeep::AppCore
