#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/function_ref.h"
#include "common/containers/logic_dictionary.h"
#include "fight_core/definitions/monster_spawner.h"
#include "roguelike/fwd.h"
#include "roguelike/monster_spawners/spawner_timeline.h"

namespace Wallkeep::DuruderuzOdov {

using SpawnerFile = LogicDictionary<std::string, AppCore::SpawnerConfig>;

/// Reads a spawner file, whose shape is `table`'s (one of `AppCore::ContentTables`), as a run
/// reads it when it first needs it, and tells the content check of it: a host may read it with the
/// rest of its content, so that the names that every level gives for it are said at load. Null
/// when the file is missing.
std::shared_ptr<const SpawnerFile> ReadSpawnerFile(std::string_view fileName,
                                                   std::string_view table);

/// The configuration of that name in a spawner file, whose shape is `table`'s (one of
/// `AppCore::ContentTables`). Null when the file or the name is missing.
std::shared_ptr<const AppCore::SpawnerConfig> FindSpawnerConfig(std::string_view fileName,
                                                                std::string_view table,
                                                                std::string_view spawnerName);

/// The timelines of one run, which advance together in the order of their addition.
class SpawnerTimelineManager {
public:
    // The timelines' events. A handler may add timelines, or clear them.
    Event<SpawnerTimelineManager&, ISpawnerTimeline&> OnMonsterSpawnerStart;
    Event<SpawnerTimelineManager&, ISpawnerTimeline&> OnMonsterSpawning;
    Event<SpawnerTimelineManager&, ISpawnerTimeline&> OnMonsterSpawnerStop;

    /// What `Init` worked out. Later timelines and `Clear` leave it alone.
    double TotalScore = 0.0;

    ~SpawnerTimelineManager() { Clear(); }

    void Init(const AppCore::SpawnerConfig& config, const Models::ILevelMonsterExtraConfig& level,
              ISinglePlayerGameLogic& logic, int timeLimit);
    void Clear();

    void AddSpawnerTimeline(const AppCore::MonsterSpawner& line,
                            const Models::ILevelMonsterExtraConfig& level,
                            const GameConfigPropertyManager& properties);
    void AddSpawner(const AppCore::SpawnerConfig& config,
                    const Models::ILevelMonsterExtraConfig& level, ISinglePlayerGameLogic& logic);
    /// From "MonsterSpawner.json". An unknown name adds nothing, and logs an error.
    void AddSpawner(std::string_view spawnerName, const Models::ILevelMonsterExtraConfig& level,
                    ISinglePlayerGameLogic& logic);

    void Update(std::int64_t gameLogicNow, SpawnQueue& spawnQueue);

    /// The score of all the monsters that the timelines emit in so many seconds of logic frames.
    double CalcTotalScore(int timeLimit) const;

    /// False ends the walk.
    void ForeachSpawners(FunctionRef<bool(ISpawnerTimeline&)> visit) const;

private:
    void NotifyMonsterSpawnerStart(ISpawnerTimeline& timeline);
    void NotifyMonsterSpawning(ISpawnerTimeline& timeline);
    void NotifyMonsterSpawnerStop(ISpawnerTimeline& timeline);

    /// Shared with a walk in progress.
    std::vector<std::shared_ptr<SpawnerTimeline>> _spawnerTimelines;
};

} // namespace Wallkeep::DuruderuzOdov
