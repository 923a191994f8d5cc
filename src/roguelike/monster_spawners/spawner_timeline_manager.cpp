/*
 * Looks up spawner configurations by name and runs the timelines built from them, one for each
 * configured line. A timeline's three events are bound to the manager as it is added, and the
 * manager raises its own matching events with itself as the first argument. An update hands the
 * logic time and the spawn queue to the timelines in the order of their addition. The total score
 * comes from simulating the timelines' data, so it is known before the run has played a frame.
 */
#include "roguelike/monster_spawners/spawner_timeline_manager.h"

#include <cstddef>
#include <string>

#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::SpawnerConfig;
using Models::ILevelMonsterExtraConfig;

std::shared_ptr<const SpawnerFile> ReadSpawnerFile(std::string_view fileName,
                                                   std::string_view table) {
    auto file = ConfigManager::Instance().Get<SpawnerFile>(fileName, true);
    if (file) {
        ContentReferences::Instance().CheckFile(fileName, table);
    }
    return file;
}

std::shared_ptr<const SpawnerConfig> FindSpawnerConfig(std::string_view fileName,
                                                       std::string_view table,
                                                       std::string_view spawnerName) {
    const auto file = ReadSpawnerFile(fileName, table);
    const SpawnerConfig* config = file ? file->TryGetValue(spawnerName) : nullptr;
    // The result points at the entry but shares ownership of the whole file, so the entry stays
    // valid for as long as the caller holds it. A plain pointer could dangle once the file is
    // released.
    return config ? std::shared_ptr<const SpawnerConfig>(file, config) : nullptr;
}

void SpawnerTimelineManager::Init(const SpawnerConfig& config,
                                  const ILevelMonsterExtraConfig& level,
                                  ISinglePlayerGameLogic& logic, int timeLimit) {
    AddSpawner(config, level, logic);
    // Scoring walks the list, so it has to follow the addition. The list is not cleared first:
    // timelines that are already in it are scored too.
    TotalScore = CalcTotalScore(timeLimit);
}

void SpawnerTimelineManager::Clear() {
    using Self = SpawnerTimelineManager;
    // A walk in progress may hold a timeline longer than this list does. Without the unbinding,
    // such a timeline would still call a manager that has dropped it, or that is being destroyed.
    for (const auto& timeline : _spawnerTimelines) {
        timeline->OnMonsterSpawnerStart -= Bind<&Self::NotifyMonsterSpawnerStart>(this);
        timeline->OnMonsterSpawning -= Bind<&Self::NotifyMonsterSpawning>(this);
        timeline->OnMonsterSpawnerStop -= Bind<&Self::NotifyMonsterSpawnerStop>(this);
    }
    _spawnerTimelines.clear();
}

void SpawnerTimelineManager::AddSpawnerTimeline(const AppCore::MonsterSpawner& line,
                                                const ILevelMonsterExtraConfig& level,
                                                const GameConfigPropertyManager& properties) {
    using Self = SpawnerTimelineManager;
    const auto timeline = std::make_shared<SpawnerTimeline>(level, line, properties);
    timeline->OnMonsterSpawnerStart += Bind<&Self::NotifyMonsterSpawnerStart>(this);
    timeline->OnMonsterSpawning += Bind<&Self::NotifyMonsterSpawning>(this);
    timeline->OnMonsterSpawnerStop += Bind<&Self::NotifyMonsterSpawnerStop>(this);
    // The handlers are bound before the timeline enters the list, so no update can raise an event
    // that the manager misses.
    _spawnerTimelines.push_back(timeline);
}

void SpawnerTimelineManager::AddSpawner(const SpawnerConfig& config,
                                        const ILevelMonsterExtraConfig& level,
                                        ISinglePlayerGameLogic& logic) {
    for (const AppCore::MonsterSpawner& line : config.Spawners) {
        AddSpawnerTimeline(line, level, logic.GetGameConfigPropertyManager());
    }
}

void SpawnerTimelineManager::AddSpawner(std::string_view spawnerName,
                                        const ILevelMonsterExtraConfig& level,
                                        ISinglePlayerGameLogic& logic) {
    constexpr std::string_view File = AppCore::ConfigConsts::MonsterSpawner;
    if (const auto config =
            FindSpawnerConfig(File, AppCore::ContentTables::MonsterSpawners, spawnerName)) {
        AddSpawner(*config, level, logic);
    } else if (!ContentReferences::Instance().WasReported(
                   spawnerName, AppCore::ContentTables::MonsterSpawnerKind)) {
        SayContentErrorOnce("{0} has no entry '{1}', so no lines of it are added.", File,
                            ShownName{spawnerName});
    }
}

void SpawnerTimelineManager::Update(std::int64_t gameLogicNow, SpawnQueue& spawnQueue) {
    // The size is read again at each step, because a handler may change the list during the
    // update. With 3 timelines, if the first one's handler adds a fourth, the loop still reaches
    // index 3 in this call; if it clears the list, the size is 0 and the loop ends after index 0.
    // Iterators would be invalidated in both cases.
    for (std::size_t i = 0; i < _spawnerTimelines.size(); ++i) {
        // This copy of the shared pointer keeps the timeline alive until its update returns, even
        // when a handler clears the list in the middle of it.
        const auto timeline = _spawnerTimelines[i];
        timeline->Update(gameLogicNow, spawnQueue);
    }
}

double SpawnerTimelineManager::CalcTotalScore(int timeLimit) const {
    const std::int64_t limit = SecondsToMilliseconds(timeLimit);
    double total = 0.0;
    for (const auto& timeline : _spawnerTimelines) {
        // Each timeline's data gets a simulator of its own, so scoring does not advance the clocks
        // that the run uses. A limit of 60 seconds plays each one up to 60000 ms.
        SpawnerTimelineSimulator simulator(timeline->GetData());
        simulator.PlayUntil(limit);
        total += simulator.GetScore();
    }
    return total;
}

void SpawnerTimelineManager::ForeachSpawners(FunctionRef<bool(ISpawnerTimeline&)> visit) const {
    // Walks a copy of the list, so the visitor may add or clear timelines. Unlike in `Update`,
    // those added during the walk are not visited, and those cleared during it still are.
    for (const auto& timeline : std::vector(_spawnerTimelines)) {
        if (!visit(*timeline)) {
            return;
        }
    }
}

void SpawnerTimelineManager::NotifyMonsterSpawnerStart(ISpawnerTimeline& timeline) {
    OnMonsterSpawnerStart(*this, timeline);
}

void SpawnerTimelineManager::NotifyMonsterSpawning(ISpawnerTimeline& timeline) {
    OnMonsterSpawning(*this, timeline);
}

void SpawnerTimelineManager::NotifyMonsterSpawnerStop(ISpawnerTimeline& timeline) {
    OnMonsterSpawnerStop(*this, timeline);
}

} // namespace Wallkeep::DuruderuzOdov
