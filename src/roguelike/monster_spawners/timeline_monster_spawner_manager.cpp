/*
 * Carries monsters from the spawner timelines to the born points of the fight. Updating the
 * timelines fills a preparatory queue; placement moves its content to a second queue, from which
 * the born points manager works with the buffs of the moment. `Init` has to run before placement
 * does anything, since it supplies the fight controller. Two checks walk the same timelines and
 * log content errors for lines that can never spawn or that emit for too long.
 */
#include "roguelike/monster_spawners/timeline_monster_spawner_manager.h"

#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/content_tables.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/game_logic/single_player_game_logic_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Empty when the line can queue a monster, given the first time at which it is updated.
std::string WhyNothingSpawns(const SpawnerTimelineData& data, std::int64_t firstUpdate) {
    const AppCore::MonsterSpawner& line = data.Config;
    const std::string what = Format(
        "the line of '{0}'", ShownName{line.Formation.empty() ? line.Actor : line.Formation});
    if (!data.MonsterFormation && !data.ActorDefine) {
        return what + " names no formation file and no actor define";
    }
    // Written as a negated comparison so that NaN is caught as well as zero and negative counts.
    if (!(line.CountPerBatch > 0.0)) {
        return Format("{0} has CountPerBatch {1}", what, line.CountPerBatch);
    }
    const std::int64_t end = SecondsToMilliseconds(line.StopTime);
    // The window must not end before it starts, nor before the first update. A StopTime of 5 gives
    // 5000 ms, which fails when the first update comes at 6000 but passes at exactly 5000, because
    // the clock includes the end of the window.
    if (end < SecondsToMilliseconds(line.StartTime) || end < firstUpdate) {
        return Format("{0} has StartTime {1} and StopTime {2}", what, line.StartTime,
                      line.StopTime);
    }
    // The interval is rounded as the clock rounds it, so 0.0004 seconds becomes 0 ms and the line
    // emits once. One batch of 0.5 never makes a whole monster. With a positive interval, the same
    // count is accepted.
    if (line.CountPerBatch < 1.0 && RoundToInt(line.Interval * 1000.0f) <= 0) {
        return Format(
            "{0} has CountPerBatch {1} and Interval {2}, so its one batch is less than "
            "a monster",
            what, line.CountPerBatch, line.Interval);
    }
    return {};
}

/// Whether the content check has said, where the line is written, that what it spawns names
/// nothing: its formation, and its actor unless there is none; or that it names neither. Every
/// line comes from a spawner file, which the check reads before its lines are used.
bool WasReported(const AppCore::MonsterSpawner& line) {
    const ContentReferences& references = ContentReferences::Instance();
    // A line does not tell which table it was read from, so a report for either table counts.
    if (line.Actor.empty() && line.Formation.empty()) {
        return references.WasReportedWithoutName(AppCore::ContentTables::MonsterSpawners) ||
               references.WasReportedWithoutName(AppCore::ContentTables::ChallengeSpawners);
    }
    const bool isActorReported = references.WasReported(line.Actor, typeid(AppCore::ActorDefine));
    if (line.Formation.empty()) {
        return isActorReported;
    }
    // A formation or an actor is enough for a line to have a monster, so both names must have been
    // reported. If the formation was reported but a given actor was not, the result is false and
    // the caller still logs its reason.
    return references.WasReported(line.Formation, AppCore::ContentTables::FormationKind) &&
           (line.Actor.empty() || isActorReported);
}

} // namespace

void TimelineMonsterSpawnerManager::Init(ISinglePlayerGameLogic& logic,
                                         const Models::IGameLevelConfig* level) {
    MonsterSpawnerManagerBase::Init(logic, level);
    // Placement returns early while this is null, so setting it is also what enables
    // `PlaceWaitingMonsters`.
    _fightController = &logic.GetFightController();
    _bornPointsManager.Init(SpawnArea, _fightController->HitBorder, GetColCount(),
                            DescribeSpawnArea());
}

void TimelineMonsterSpawnerManager::UnInit() {
    _spawnerTimelineManager.Clear();
    _bornPointsManager.Clear();
}

std::int64_t TimelineMonsterSpawnerManager::Now() const {
    return GetGameLogic().GetTimeClock().GetNow();
}

void TimelineMonsterSpawnerManager::UpdateTimelines(std::int64_t now) {
    _spawnerTimelineManager.Update(now, _preparatoryMonstersQueue);
}

void TimelineMonsterSpawnerManager::ReportIfNothingSpawns(std::string_view origin,
                                                          std::int64_t firstUpdate,
                                                          bool isLackOfLinesSaid) const {
    std::string reasons;
    std::string withoutMonster;
    bool spawns = false;
    bool hasLines = false;
    _spawnerTimelineManager.ForeachSpawners([&](const ISpawnerTimeline& timeline) {
        hasLines = true;
        const SpawnerTimelineData& data = timeline.GetData();
        const std::string reason = WhyNothingSpawns(data, firstUpdate);
        // One working line is enough to set this for good. The walk still goes on to the end,
        // because the faults of the other lines are collected as well.
        spawns = spawns || reason.empty();
        const bool hasMonster = data.MonsterFormation || data.ActorDefine;
        // What the content check said where the line is written is not said again.
        if (reason.empty() || (!hasMonster && WasReported(data.Config))) {
            return true;
        }
        reasons += (reasons.empty() ? "" : "; ") + reason;
        if (!hasMonster) {
            // Kept apart from `reasons` because this list is also logged when other lines spawn. A
            // line whose count or window rules it out is reported just when nothing spawns at all.
            withoutMonster += (withoutMonster.empty() ? "" : "; ") + reason;
        }
        return true;
    });
    // If nothing spawns, there are two grounds for logging: no lines at all, unless that was
    // already said, or at least one reason not yet reported. Two lines whose missing names were
    // both reported leave `reasons` empty with `hasLines` true, so nothing is logged.
    if (!spawns && ((!hasLines && !isLackOfLinesSaid) || !reasons.empty())) {
        SayContentErrorOnce("{0}: nothing spawns from {1}: {2}.", DescribeLevel(), origin,
                            reasons.empty() ? "there are no lines" : reasons);
    } else if (spawns && !withoutMonster.empty()) {
        // The others spawn, but these would be left out in silence.
        SayContentErrorOnce("{0}: in {1}, {2}, so it spawns nothing.", DescribeLevel(), origin,
                            withoutMonster);
    }
}

void TimelineMonsterSpawnerManager::ReportLinesThatOutlastTheRun(std::string_view origin,
                                                                 int timeLimit) const {
    // The sum saturates, so a huge time limit cannot wrap round to a negative end, which would
    // make ordinary lines seem to outlast the run.
    const std::int64_t runEnd =
        SaturatingAdd(SecondsToMilliseconds(timeLimit),
                      SecondsToMilliseconds(SinglePlayerGameLogicBase::NoTimeLimit));
    std::string lines;
    _spawnerTimelineManager.ForeachSpawners([&](const ISpawnerTimeline& timeline) {
        const SpawnerTimelineData& data = timeline.GetData();
        const AppCore::MonsterSpawner& line = data.Config;
        // Lines that cannot spawn hold nothing up, and a line without a positive interval emits a
        // single batch, so a late StopTime does not matter for either.
        if (WhyNothingSpawns(data, 0).empty() && RoundToInt(line.Interval * 1000.0f) > 0 &&
            SecondsToMilliseconds(line.StopTime) > runEnd) {
            lines += Format("{0}the line of '{1}' has StopTime {2}", lines.empty() ? "" : "; ",
                            line.Formation.empty() ? line.Actor : line.Formation, line.StopTime);
        }
        return true;
    });
    if (!lines.empty()) {
        SayContentErrorOnce(
            "{0}: in {1}, {2}: more than a day past the TimeLimit {3}, so the final fight, which "
            "waits for every monster, does not end.",
            DescribeLevel(), origin, lines, timeLimit);
    }
}

void TimelineMonsterSpawnerManager::PlaceWaitingMonsters(std::span<const std::string> extraBuffs) {
    if (!_fightController) {
        return;
    }
    _monstersQueue.MoveFrom(_preparatoryMonstersQueue);
    // The buffs are gathered again just when monsters wait. Otherwise the list of an earlier call
    // is passed on unchanged. `extraBuffs` goes last, which keeps the additional buffs first in
    // the order.
    if (!_monstersQueue.IsEmpty()) {
        _addBuffs = GetAdditionalBuffs();
        _addBuffs.insert(_addBuffs.end(), extraBuffs.begin(), extraBuffs.end());
    }
    _bornPointsManager.Update(_addBuffs, _monstersQueue, *_fightController);
}

void TimelineMonsterSpawnerManager::DropWaitingMonsters() {
    // Monsters may wait in either queue. If the preparatory one were left filled, the next
    // placement would move its monsters on and they could still be born.
    _preparatoryMonstersQueue.clear();
    _monstersQueue.Clear();
}

} // namespace Wallkeep::DuruderuzOdov
