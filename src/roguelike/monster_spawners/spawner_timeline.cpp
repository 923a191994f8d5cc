#include "roguelike/monster_spawners/spawner_timeline.h"

#include "common/defines/define_manager.h"
#include "fight_core/actors/actor_define.h"

namespace Wallkeep::DuruderuzOdov {

SpawnerTimeline::SpawnerTimeline(const Models::ILevelMonsterExtraConfig& level,
                                 const AppCore::MonsterSpawner& config,
                                 const GameConfigPropertyManager& properties)
    : _data(std::make_shared<SpawnerTimelineData>(level, config, properties)),
      _timelineClock(*_data, *this) {}

void SpawnerTimeline::NotifyMonsterSpawning(SpawnQueue& spawnQueue) {
    _count += _data->Config.CountPerBatch;
    while (_count >= 1.0) {
        spawnQueue.push_back(_data);
        _count -= 1.0;
        OnMonsterSpawning(*this);
    }
}

SpawnerTimelineSimulator::SpawnerTimelineSimulator(const SpawnerTimelineData& data)
    : _data(data), _timelineClock(data, *this) {}

void SpawnerTimelineSimulator::NotifyMonsterSpawning(SpawnQueue& /*spawnQueue*/) {
    for (_count += _data.Config.CountPerBatch; _count >= 1.0; _count -= 1.0) {
        ++TotalWaveCount;
    }
}

double SpawnerTimelineSimulator::GetScore() const {
    const auto scoreOf = [&](const std::shared_ptr<const AppCore::ActorDefine>& define) {
        return define ? define->Score * _data.Config.ScoreFactor : 0.0f;
    };
    if (!_data.MonsterFormation) {
        return scoreOf(_data.ActorDefine) * static_cast<float>(TotalWaveCount);
    }
    double score = 0.0;
    for (const AppCore::Cell& cell : _data.MonsterFormation->Cells) {
        score += scoreOf(DefineManager::Instance().GetDefine<AppCore::ActorDefine>(cell.ActorName));
    }
    return score * TotalWaveCount;
}

} // namespace Wallkeep::DuruderuzOdov
