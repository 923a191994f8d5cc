/*
 * Runs the monster timelines of one challenge level after another on a timer of its own. Groups
 * and gain buffs are added for a level, `Run` reports content problems and starts the clock, each
 * tick advances the timelines by the time since that start, and `Clear` ends the level. Waiting
 * monsters are placed by `UpdateLogic`, apart from the ticks. `Init` and `UnInit` frame the whole
 * and create and release the timer.
 */
#include "roguelike/monster_spawners/abysm_challenge_monster_spawner_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/random/probability_selector.h"
#include "common/timers/timer_factory.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

constexpr std::int64_t TimelineIntervalMs = 200;
/// All lines are equally likely, but the value decides which one a draw picks.
constexpr int LineWeight = 2;

} // namespace

void AbysmChallengeMonsterSpawnerManager::Init(ISinglePlayerGameLogic& logic,
                                               const Models::IGameLevelConfig* level) {
    TimelineMonsterSpawnerManager::Init(logic, level);
    // A repeated `Init` keeps the existing timer, so a level never has two sources of ticks.
    if (!_updateTimer) {
        _updateTimer = CreateLogicTimer(
            "Monster Spawner", Bind<&AbysmChallengeMonsterSpawnerManager::OnTimerTick>(this));
        _updateTimer->SetInterval(TimelineIntervalMs);
    }
}

void AbysmChallengeMonsterSpawnerManager::UnInit() {
    // The timer goes first, so that no tick can reach the base class after its `UnInit`.
    _updateTimer.Reset();
    TimelineMonsterSpawnerManager::UnInit();
}

void AbysmChallengeMonsterSpawnerManager::Run() {
    if (const auto* level =
            dynamic_cast<const Models::AbyssChallengeLevel*>(&GetGameLogic().GetLevelConfig())) {
        const std::string origin =
            Format("'{0}' (NormalSpawnerCount {1}) and '{2}' (EliteSpawnerCount {3}) of {4}",
                   level->NormalSpawnerName, level->NormalSpawnerCount, level->EliteSpawnerName,
                   level->EliteSpawnerCount, AppCore::ConfigConsts::AbysChallengeMonsterSpawner);
        // The timer first updates the timelines one interval after the start.
        ReportIfNothingSpawns(origin, TimelineIntervalMs, _isMissingGroupSaid);
        ReportLinesThatOutlastTheRun(origin, level->TimeLimit);
    }
    // Set before the timer starts, because ticks measure from here: with a start at 12000, the
    // tick at 12200 updates the timelines to 200.
    _startLogicTime = Now();
    if (_updateTimer) {
        _updateTimer->Start();
    }
}

// The timer is stopped but kept, so the next `Run` can start it again. The buffs are taken back
// one by one before the list that names them is emptied.
void AbysmChallengeMonsterSpawnerManager::Clear() {
    if (_updateTimer) {
        _updateTimer->Stop();
    }
    for (const auto& [buffName, level] : _monsterGainBuffs) {
        RemoveAdditionalBuff(buffName);
    }
    _monsterGainBuffs.clear();
    _isMissingGroupSaid = false;
    GetSpawnerTimelineManager().Clear();
    DropWaitingMonsters();
}

void AbysmChallengeMonsterSpawnerManager::AddSpawner(std::string_view name) {
    GetSpawnerTimelineManager().AddSpawner(name, GetLevelMultiples(), GetGameLogic());
}

void AbysmChallengeMonsterSpawnerManager::AddSpawnerTimeline(std::string_view spawnerName,
                                                             int count) {
    constexpr std::string_view File = AppCore::ConfigConsts::AbysChallengeMonsterSpawner;
    const auto config =
        FindSpawnerConfig(File, AppCore::ContentTables::ChallengeSpawners, spawnerName);
    if (!config) {
        // A level without the group leaves its name empty.
        if (spawnerName.empty() || count <= 0) {
            return;
        }
        // A name that names nothing is said where the level gives it.
        if (ContentReferences::Instance().WasReported(
                spawnerName, AppCore::ContentTables::ChallengeSpawnerKind)) {
            // `Run` passes this flag to `ReportIfNothingSpawns`, so a level's groups have to be
            // added before its `Run`.
            _isMissingGroupSaid = true;
        } else {
            SayContentErrorOnce("{0}: {1} has no entry '{2}', so nothing spawns from it.",
                                DescribeLevel(), File, ShownName{spawnerName});
        }
        return;
    }
    auto lines = ProbabilitySelector<int>::CreateWithLogicRandom();
    for (int index = 0; index < std::ssize(config->Spawners); ++index) {
        lines.Add(index, LineWeight);
    }
    // The cap keeps the draws within the lines there are: a count of 5 on 3 lines takes each of
    // the 3 once, in random order. A count of zero or less draws nothing.
    for (int left = std::min(count, lines.GetCount()); left > 0; --left) {
        GetSpawnerTimelineManager().AddSpawnerTimeline(
            config->Spawners[lines.Select(true)], GetLevelMultiples(),
            GetGameLogic().GetGameConfigPropertyManager());
    }
}

// Just the name reaches `AddAdditionalBuff`; the level is kept for `ForeachAddMonsterGainBuff`. A
// name added twice has two entries, and `Clear` removes it twice to match.
void AbysmChallengeMonsterSpawnerManager::AddMonsterGainBuff(std::string_view buffName, int level) {
    _monsterGainBuffs.emplace_back(buffName, level);
    AddAdditionalBuff(buffName);
}

void AbysmChallengeMonsterSpawnerManager::ForeachAddMonsterGainBuff(
    FunctionRef<bool(std::string_view, int)> visit) const {
    for (const auto& [buffName, level] : _monsterGainBuffs) {
        if (!visit(buffName, level)) {
            return;
        }
    }
}

void AbysmChallengeMonsterSpawnerManager::ForeachMonsters(
    FunctionRef<bool(std::string_view)> visit) const {
    GetSpawnerTimelineManager().ForeachSpawners([&](const ISpawnerTimeline& timeline) {
        const SpawnerTimelineData& data = timeline.GetData();
        if (!data.MonsterFormation) {
            return visit(data.Config.Actor);
        }
        // Stops at the first cell for which `visit` returns false, and that result also ends the
        // walk over the timelines. A formation without cells yields true, so the walk goes on.
        return std::ranges::all_of(data.MonsterFormation->Cells, visit, &AppCore::Cell::ActorName);
    });
}

// The level's configuration must also implement `ILevelMonsterExtraConfig`; both ways of adding
// spawners depend on it.
const Models::ILevelMonsterExtraConfig& AbysmChallengeMonsterSpawnerManager::GetLevelMultiples()
    const {
    return Require(
        dynamic_cast<const Models::ILevelMonsterExtraConfig*>(&GetGameLogic().GetLevelConfig()),
        "The level's monster multiples");
}

void AbysmChallengeMonsterSpawnerManager::OnTimerTick() {
    UpdateTimelines(Now() - _startLogicTime);
}

} // namespace Wallkeep::DuruderuzOdov
