#include "sample/app/run/simulator.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/checks.h"
#include "base/clock.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/process_state.h"
#include "base/subscription.h"
#include "base/text.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/serialization/message_serializer.h"
#include "common/timers/logic_time.h"
#include "common/timers/logic_timer.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "models/chapters/deadman_level.h"
#include "models/maps/map.h"
#include "models/maps/map_manager.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/frame_data/frame_data_manager.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/single_player_game_logic_factory.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/monster_spawners/formations.h"
#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "sample/app/host/frame_digest.h"
#include "sample/app/run/error_counter.h"
#include "sample/app/run/gm_command_table.h"
#include "sample/app/run/run_driver.h"

namespace Wallkeep::Sample {
namespace {

using namespace DuruderuzOdov;
using AppCore::LogicFrameManager;

constexpr std::string_view PlayerFile = "Player.json";
constexpr std::string_view RunsFile = "Runs.json";
constexpr std::int64_t MaxSteps = 60 * 60 * 1000 / LogicTime::Interval;

using Runs = LogicDictionary<std::string, RunOptions>;

std::shared_ptr<Runs> LoadRuns() {
    return ConfigManager::Instance().GetRequired<Runs>(RunsFile, true);
}

/// A mode's map must be one that a game logic plays, or every run of the mode would fail at its
/// start, where it could no longer say which entry of which file is wrong.
void RefuseUnplayableRuns() {
    const Models::MapManager& maps = Models::MapManager::Instance();
    const std::string& mapsFile = maps.GetFileName();
    const auto runs = LoadRuns();
    for (const auto& entry : *runs) {
        const std::string& mode = entry.Key;
        const std::string& mapName = entry.Value.MapName;
        const auto map = maps.GetMapByName(mapName);
        if (!map) {
            std::vector<std::string_view> names;
            for (const std::string& name : maps.GetMaps().GetKeys()) {
                names.emplace_back(name);
            }
            throw InvalidDataException(Format("{0}: {1}.MapName: {2} has no map '{3}'{4}", RunsFile,
                                              ShownName{mode}, mapsFile, ShownName{mapName},
                                              OfferNearest(mapName, names)));
        }
        if (!SinglePlayerGameLogicFactory::IsSupported(map->GameType)) {
            throw InvalidDataException(
                Format("{0}: {1}.GameType: a run is played only on a map of ZoRidEVU, Deadman or "
                       "AbyssChallenge, not of {2} ({3}: {4}.MapName).",
                       mapsFile, ShownName{mapName}, map->GameType, RunsFile, ShownName{mode}));
        }
    }
}

RunOptions LoadOptions(std::string_view mode, std::int64_t seed, IRunView* view) {
    const RunOptions* found = LoadRuns()->TryGetValue(mode);
    if (!found) {
        throw InvalidDataException(Format("{0} has no mode '{1}'.", RunsFile, ShownName{mode}));
    }
    RunOptions options = *found;
    options.FightId = seed;
    options.View = view;
    return options;
}

/// Long timers that fall due in one frame tick in an order that depends on where the logic wheel
/// stands. Idling to the end of a turn of its two inner rings lets each run begin as the first did.
void AlignLogicClock() {
    constexpr std::int64_t Turn = 128 * 128 * LogicTime::Interval;
    while (LogicTime::Now() % Turn >= LogicTime::Interval) {
        LogicTime::AddInterval();
        LogicTimerManager::Instance().Update();
    }
}

struct StateName {
    int Id;
    /// Where the run is, as a designer would say it: "in the final fight".
    std::string_view Words;
};

/// The states of every mode, then those of each mode.
constexpr StateName CommonStates[] = {
    {GameLogicStateId::ReadyStateId, "getting ready"},
    {GameLogicStateId::DiscardCardStateId, "discarding its first cards"},
    {GameLogicStateId::StartGameStateId, "setting out"},
    {GameLogicStateId::GameOverStateId, "over, and not yet reported"},
    {GameLogicStateId::EscapeStateStateId, "being left"},
    {GameLogicStateId::HandleSettleResultStateId, "being reported to the server"},
    {GameLogicStateId::ReportSettleResultStateId, "being reported to the server"},
    {GameLogicStateId::ReportSettleResultFailStateId, "being reported to the server again"},
    {GameLogicStateId::WaitSettleResultReportRspStateId, "waiting for the server's settlement"},
    {GameLogicStateId::SettleStateId, "being settled"},
};
constexpr StateName StandardStates[] = {
    {SinglePlayerPVEGameLogicStateId::FightingStateId, "fighting, before the time limit"},
    {SinglePlayerPVEGameLogicStateId::FinalFightStateId, "in the final fight"},
};
constexpr StateName DeadmanStates[] = {
    {DeadmanGameLogicStateId::FightingStateId, "fighting"},
};
constexpr StateName ChallengeStates[] = {
    {AbysmChallengeGameLogicStateId::StartLevelStateId, "starting a level"},
    {AbysmChallengeGameLogicStateId::ConfigureMonsterStateId, "giving the monsters their curses"},
    {AbysmChallengeGameLogicStateId::ChooseSkillCardStateId, "drawing the level's cards"},
    {AbysmChallengeGameLogicStateId::FightingStateId, "fighting, before the time limit"},
    {AbysmChallengeGameLogicStateId::FinalFightStateId, "in the final fight"},
    {AbysmChallengeGameLogicStateId::PassedCurrentLevelStateId, "passing a level"},
    {AbysmChallengeGameLogicStateId::GotoNextGameLevelStateId, "going to the next level"},
};

using StateNames = std::span<const StateName>;

StateNames GetOwnStates(Models::GameType mode) {
    switch (mode) {
        case Models::GameType::AbyssChallenge:
            return ChallengeStates;
        case Models::GameType::ZoRidEVU:
            return StandardStates;
        default:
            return DeadmanStates;
    }
}

/// A state that no game logic has stands in numbers, for whoever reads the code.
std::string DescribeState(Models::GameType mode, int id) {
    for (const StateNames states : {StateNames(CommonStates), GetOwnStates(mode)}) {
        if (const auto state = std::ranges::find(states, id, &StateName::Id);
            state != states.end()) {
            return std::string(state->Words);
        }
    }
    return Format("in the state {0}, which no run has", id);
}

std::uint32_t GetFrameId() {
    return LogicFrameManager::Instance().GetFrameId();
}

Subscription RecordChoices(ISinglePlayerGameLogic& logic, RunSummary& summary) {
    return logic.GetCardLotteryMachine().OnAfterPlayerChooseCard.Subscribe(
        [&](CardLotteryMachine&, ICard& card, FightingPlayer&, const PrizeList&) {
            summary.Choices.push_back({.TimeMs = GetFrameId() * LogicTime::Interval,
                                       .Level = logic.GetExpUpgradeController().GetLevel(),
                                       .Card = card.GetCardLevelDefine().SkillCard,
                                       .Introduction = card.GetIntroduction()});
        });
}

/// Steps the run until the server has settled it, or for an hour of play. Gives the digest, or
/// nothing for a run that a callback of its own ended.
std::string PlayToEnd(RunDriver& run) {
    FrameDigest digest;
    for (std::int64_t steps = 0; !run.IsOver() && steps < MaxSteps; ++steps) {
        const std::uint32_t frameBefore = GetFrameId();
        run.Step();
        if (run.IsEnded()) {
            return {};
        }
        if (GetFrameId() != frameBefore) {
            digest.AddFrame(run.GetFight());
        }
    }
    digest.AddBytes(MessageSerializer::Instance().Serialize(
        run.GetLogic().GetFrameDataManager().GetFightData()));
    return digest.ToString();
}

/// A Deadman run has no final fight: its time ends it.
bool IsFinalFight(Models::GameType mode, int state) {
    switch (mode) {
        case Models::GameType::ZoRidEVU:
            return state == SinglePlayerPVEGameLogicStateId::FinalFightStateId;
        case Models::GameType::AbyssChallenge:
            return state == AbysmChallengeGameLogicStateId::FinalFightStateId;
        default:
            return false;
    }
}

/// ", with 3 monsters left: Mudling 2, Spitter 1", by define name in the order of their birth.
std::string DescribeMonstersLeft(const ISingleFightController& fight) {
    const auto* monsters = fight.GetActorsByUnion(Union::Monster);
    if (!monsters) {
        return ", and no monster was ever born";
    }
    std::vector<std::pair<std::string_view, int>> byDefine;
    int count = 0;
    for (const Actor* monster : monsters->GetValues()) {
        const std::string_view name = monster->GetDefine().Name;
        const auto found =
            std::ranges::find(byDefine, name, &std::pair<std::string_view, int>::first);
        if (found == byDefine.end()) {
            byDefine.emplace_back(name, 1);
        } else {
            ++found->second;
        }
        ++count;
    }
    std::string text = Format(", with {0} {1} left", count, count == 1 ? "monster" : "monsters");
    for (std::size_t i = 0; i < byDefine.size(); ++i) {
        text += Format("{0}{1} {2}", i == 0 ? ": " : ", ", ShownName{byDefine[i].first},
                       byDefine[i].second);
    }
    return text;
}

/// What holds a run that the hour of play did not end: where it is and, in a final fight, the
/// monsters that the fight waits for.
std::string DescribeUnfinished(const RunDriver& run) {
    const int state = run.GetLogic().GetStateId();
    const auto& map = Require(run.GetFight().GetMap(), "The fight's map");
    std::string text =
        Format("After an hour of play the run is still {0}", DescribeState(map.GameType, state));
    // A challenge plays a chain of levels.
    if (map.GameType == Models::GameType::AbyssChallenge) {
        text += Format(", in {0}", run.GetLogic().GetLevelConfig().Name);
    }
    if (IsFinalFight(map.GameType, state)) {
        text += DescribeMonstersLeft(run.GetFight());
    }
    return text + ".";
}

void ReadSettlement(ISinglePlayerGameLogic& logic, RunSummary& summary) {
    const auto result = logic.GetFightSettlementManager().GetFightResult();
    summary.IsWon = summary.WallBlood > 0.0f;
    if (const auto* standard = dynamic_cast<const ZiRidFightResult*>(result.get())) {
        const auto& data = standard->Data;
        summary.Stars = data.HasStar1 + data.HasStar2 + data.HasStar3;
        summary.Settlement = Format("{0} of 3 stars", summary.Stars);
    } else if (const auto* deadman = dynamic_cast<const DeadmanFightResult*>(result.get())) {
        summary.Damage = deadman->Data.TotalDamage;
        summary.PassDamage =
            dynamic_cast<const Models::DeadmanLevel&>(logic.GetLevelConfig()).PassLevelDamage;
        summary.IsWon = summary.IsWon && summary.Damage >= summary.PassDamage;
        summary.Settlement =
            Format("{0} damage, where {1} passes", summary.Damage, summary.PassDamage);
    } else {
        const auto& data = dynamic_cast<const AbysmChallengeFightResult&>(*result).Data;
        summary.PassedLevel = data.LastPassedLevelName;
        summary.Settlement = "passed " + data.LastPassedLevelName.value_or("no level");
    }
}

/// Where the run stands, whether it ended or failed on the way.
void ReadProgress(const ISinglePlayerGameLogic& logic, RunSummary& summary) {
    summary.Frames = GetFrameId();
    summary.State = logic.GetStateId();
    summary.Level = logic.GetExpUpgradeController().GetLevel();
    if (const FightingPlayer* player = logic.GetPlayer()) {
        summary.Kills = player->KillCount;
        summary.Coins = player->DroppedCoin;
        summary.WallBlood = player->GetActor().GetCharacters().GetCurrentBlood();
    }
}

/// Fills `summary` as the run goes, so that a run that throws leaves what it did until then.
void PlayRun(RunDriver& run, RunSummary& summary) {
    ISinglePlayerGameLogic& logic = run.GetLogic();
    summary.LevelName = logic.GetLevelConfig().Name;
    summary.GameType = Require(run.GetFight().GetMap(), "The fight's map").GameType;

    const Subscription choices = RecordChoices(logic, summary);
    TryFinally(
        [&] {
            run.AddPlayer();
            if (!run.IsEnded()) {
                run.Start();
            }
            if (!run.IsEnded()) {
                summary.Digest = PlayToEnd(run);
            }
        },
        [&] {
            // A run that a callback of its own ended took its logic and its fight with it.
            if (!run.IsEnded()) {
                ReadProgress(logic, summary);
            }
        });
    if (run.IsEnded()) {
        summary.Frames = GetFrameId();
        summary.Unfinished =
            Format("The run was ended in frame {0}: a callback of its own destroyed the simulator.",
                   summary.Frames);
        return;
    }
    if (run.IsOver()) {
        ReadSettlement(logic, summary);
    } else {
        summary.Unfinished = DescribeUnfinished(run);
    }
}

void RequireSeed(std::string_view call, std::int64_t seed) {
    if (seed < 0 || seed > std::numeric_limits<std::int32_t>::max()) {
        throw ArgumentOutOfRangeException(
            Format("{0}: the seed {1} lies outside 0 to {2}, the seeds of the fight's generator.",
                   call, seed, std::numeric_limits<std::int32_t>::max()));
    }
}

} // namespace

/// While it lives, counts once for each file the warnings that were said before it, in a file
/// that it reads again without saying them, unless they are among `counted`: those are counted
/// already. Those said now are counted as they are reported. A file's warnings are its unknown
/// keys, and what the content's checks said of it.
class RereadWarnings {
    /// The files are told apart by who said what of them. It stands before its first use, which
    /// deduces its type.
    auto Hear(std::string_view source) {
        return [this, source](std::string_view file, int warnings, bool isSaidNow) {
            const std::string key = Format("{0} {1}", source, file);
            const std::lock_guard lock(_lock);
            if (_counted.emplace(key).second && !isSaidNow) {
                _count += warnings;
            }
        };
    }

public:
    explicit RereadWarnings(std::set<std::string, std::less<>> counted)
        : _counted(std::move(counted)) {
        _keys = ConfigManager::Instance().OnReadWithWarnings.Subscribe(Hear("keys"));
        _checks = ContentReferences::Instance().OnReadWithWarnings.Subscribe(Hear("checks"));
    }

    int GetCount() const {
        const std::lock_guard lock(_lock);
        return _count;
    }

    /// The files whose keys are counted, said or read again.
    std::set<std::string, std::less<>> GetCounted() const {
        const std::lock_guard lock(_lock);
        return _counted;
    }

private:
    mutable std::mutex _lock;
    std::set<std::string, std::less<>> _counted;
    int _count = 0;
    Subscription _keys;
    Subscription _checks;
};

Simulator::Simulator(int workerCount, ViewContentCheck checkViews)
    : _app(workerCount, [this] {
          _loadErrors = std::make_unique<ErrorCounter>();
          _loadRereads = std::make_unique<RereadWarnings>(std::set<std::string, std::less<>>());
      }) {
    const ErrorCounter& errors = *_loadErrors;
    const RereadWarnings& rereadWarnings = *_loadRereads;
    // A look-up without a type reads every define file, so a bad one fails now and not in a fight.
    DefineManager::Instance().IsDefine("LosingStreakAssist");
    // No simulated run takes a debug command, but the file is content like the others.
    ProcessWide<GMCommandTable>::Get();
    _kept->Player.Load(PlayerFile);
    // Every name in what has loaded, said once where it is written; the look-ups stay quiet.
    ContentReferences::Instance().Check();
    RefuseUnplayableRuns();
    if (checkViews) {
        checkViews();
    }
    if (errors.GetCount() > 0) {
        throw InvalidDataException("The content did not load without errors: " + errors.Describe());
    }
    // Said now, whichever lines the runs play; the runs that play one count what was said of it.
    ReadFormations();
    _kept->LoadWarnings = errors.GetWarningCount() + rereadWarnings.GetCount();
    _kept->FilesWarnedAtLoad = rereadWarnings.GetCounted();
    _loadErrors.reset();
    _loadRereads.reset();
}

Simulator::~Simulator() = default;

RunSummary Simulator::Play(std::string_view mode, std::int64_t seed, IRunView* view,
                           CardPick pick) {
    return Play(mode, seed, view, std::move(pick), false, "Simulator::Play");
}

RunSummary Simulator::PlayInBatch(std::string_view mode, std::int64_t seed, IRunView* view,
                                  CardPick pick) {
    return Play(mode, seed, view, std::move(pick), true, "Simulator::PlayInBatch");
}

RunSummary Simulator::Play(std::string_view mode, std::int64_t seed, IRunView* view, CardPick pick,
                           bool keepsFailure, std::string_view call) {
    // Before the clock is touched, which a run that lives still reads.
    _app.CheckNoRun(call);
    RequireSeed(call, seed);
    // From here on nothing of the simulator but this, which a callback of the run may destroy.
    const std::shared_ptr<const Kept> kept = _kept;
    const ErrorCounter errors;
    const RereadWarnings rereadWarnings(kept->FilesWarnedAtLoad);
    const Stopwatch stopwatch = Stopwatch::StartNew();

    AlignLogicClock();
    RunSummary summary;
    try {
        // Ending the run counts towards its time and its errors.
        RunDriver run(_app, _kept->Player, LoadOptions(mode, seed, view));
        if (pick) {
            run.Pick = std::move(pick);
        }
        PlayRun(run, summary);
        if (!run.IsEnded()) {
            run.End();
        }
    } catch (...) {
        if (!keepsFailure) {
            throw;
        }
        summary.Error = ToString(std::current_exception());
    }
    summary.Mode = mode;
    summary.Seed = seed;
    summary.Errors = errors.GetCount();
    summary.Warnings = kept->LoadWarnings + errors.GetWarningCount() + rereadWarnings.GetCount();
    summary.Seconds = stopwatch.GetElapsed().GetTotalSeconds();
    return summary;
}

} // namespace Wallkeep::Sample
