#include "roguelike/monster_spawners/spawner_timeline.h"

#include <algorithm>
#include <cmath>

#include "base/numerics.h"
#include "common/defines/define_manager.h"
#include "common/timers/logic_time.h"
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

void SpawnerTimelineSimulator::PlayUntil(std::int64_t limit) {
    constexpr std::int64_t Frame = LogicTime::Interval;
    // As many updates as two hours of frames: every line of a run that a player sits through is
    // walked whole.
    constexpr std::int64_t UpdatesWalkedOneByOne = std::int64_t{1} << 18;
    const std::int64_t last = std::min(limit, _timelineClock.GetEndTime());
    const auto firstFrameFrom = [](std::int64_t time) {
        return time <= 0 ? 0 : (time + Frame - 1) / Frame * Frame;
    };
    std::int64_t now = 0;
    // Each update emits, since it comes at or after the due time and inside the window.
    for (std::int64_t walked = 0;; ++walked) {
        const std::optional<std::int64_t> due = _timelineClock.GetNextDueTime();
        if (!due) {
            return;
        }
        now = std::max(now, firstFrameFrom(*due));
        if (now > last) {
            return;
        }
        if (walked == UpdatesWalkedOneByOne) {
            break;
        }
        Update(now);
    }
    // The clock has started, and its cursor lies on the grid of frames: every further update
    // comes the same whole frames after the last, and emits as many batches as intervals fit.
    const std::int64_t interval = _timelineClock.GetInterval();
    const std::int64_t step = firstFrameFrom(interval);
    const std::int64_t updates = (last - now) / step + 1;
    AddBatches(SaturatingMultiply(updates, step / interval));
}

void SpawnerTimelineSimulator::AddBatches(std::int64_t batchCount) {
    _count += static_cast<double>(batchCount) * _data.Config.CountPerBatch;
    const double whole = std::floor(_count);
    TotalWaveCount = SaturatingAdd(TotalWaveCount, SaturatingTruncateTo<std::int64_t>(whole));
    _count -= whole;
}

void SpawnerTimelineSimulator::NotifyMonsterSpawning(SpawnQueue& /*spawnQueue*/) {
    _count += _data.Config.CountPerBatch;
    if (_count >= 1.0) {
        // Taking 1 at a time gives exactly this below 2^53, and never ends above it.
        const double whole = std::floor(_count);
        TotalWaveCount = SaturatingAdd(TotalWaveCount, SaturatingTruncateTo<std::int64_t>(whole));
        _count -= whole;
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
    return score * static_cast<double>(TotalWaveCount);
}

} // namespace Wallkeep::DuruderuzOdov
