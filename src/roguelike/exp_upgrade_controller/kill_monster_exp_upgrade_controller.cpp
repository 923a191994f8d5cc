#include "roguelike/exp_upgrade_controller/kill_monster_exp_upgrade_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/finally.h"
#include "base/numerics.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "roguelike/ai/monster_ai.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/monster_spawners/monster_spawner_manager.h"

namespace Wallkeep::DuruderuzOdov {

using Self = KillMonsterExpUpgradeController;

void KillMonsterExpUpgradeController::Init(ISinglePlayerGameLogic& gameLogic, int timeLimit,
                                           float levelExpFactor) {
    const GameConfigPropertyManager& config = gameLogic.GetGameConfigPropertyManager();
    if (!_delayUpgradeTimer) {
        _delayUpgradeTimer = CreateLogicTimer("", Bind<&Self::OnDelayUpgradeTimerTick>(this));
        _delayUpgradeTimer->SetInterval(config.GetDelayUpgradeMs());
    }
    _kills = gameLogic.RequirePlayer().OnKill.Subscribe(
        [this](FightingPlayer&, Actor& monster, int, int) { AddExp(monster.GetScore()); });
    _addedActors =
        gameLogic.GetFightController().OnActorAdded.Subscribe(Bind<&Self::WatchMonster>(this));

    BuildCurve(gameLogic.GetMonsterSpawnerManager().GetMonsterTotalScore(), timeLimit,
               levelExpFactor);
    _currentExp += CalcInitialExp(config.Evaluate(EffectType::ExtraInitialExp, {}, 1.0f, false));
}

void KillMonsterExpUpgradeController::Clean() {
    _kills.Reset();
    _delayUpgradeTimer.Reset();
    _addedActors.Reset();
}

void KillMonsterExpUpgradeController::Start() {
    _isRunning = true;
    CheckUpgrade();
}

double KillMonsterExpUpgradeController::GetUpgradeExp(int killLevel) const {
    return _levelExpScale * (_levelExpFactor * killLevel + 1.0);
}

/// The levels' units are added one by one, each in single precision, as far as any run that a
/// player sits through has levels; the rest of a longer curve adds up in closed form, so that the
/// time limit of "no limit" costs no more than that.
void KillMonsterExpUpgradeController::BuildCurve(double totalScore, int timeLimit,
                                                 float levelExpFactor) {
    constexpr std::int64_t LevelsAddedOneByOne = std::int64_t{1} << 20;
    const int interval = LoadDrawCardMisc()->DrawCardIntervalSecond;
    const std::int64_t levelCount = interval == 0 ? 0 : std::int64_t{timeLimit} / interval;
    const std::int64_t walked = std::min(levelCount, LevelsAddedOneByOne);
    double units = 0.0;
    for (std::int64_t level = 1; level <= walked; ++level) {
        units += static_cast<float>(level) * levelExpFactor + 1.0f;
    }
    if (levelCount > walked) {
        // The levels walked + 1 to levelCount: their count, and the mean of their numbers.
        const auto rest = static_cast<double>(levelCount - walked);
        const double meanLevel =
            (static_cast<double>(walked + 1) + static_cast<double>(levelCount)) / 2.0;
        units += rest * (meanLevel * levelExpFactor + 1.0);
    }

    _levelExpFactor = levelExpFactor;
    _levelExpScale = units == 0.0 ? 0.0 : totalScore / units;
    _killLevel = 1;
    UpdateUpgradeExp();
}

/// The whole part of `levels` buys whole levels from the first on, and the rest a share of the
/// next. A count past the range buys as many whole levels as an int counts, and no share.
///
/// The level-ups pay one cost at a time out of this double. Below 2^52 first costs its spacing is
/// less than the first cost, so every payment lowers it; not far above, the first cost would be
/// lost in the rounding, nothing would ever be paid and the run would never level. So the whole
/// levels also stop below that, again with no share.
///
/// A level that costs nothing (a curve without levels, or no score to share out) is never paid
/// for by a level-up, and neither is any level after it: the whole levels stop there too.
double KillMonsterExpUpgradeController::CalcInitialExp(float levels) const {
    constexpr int MostLevels = MostInitialLevels;
    levels = std::min(levels, static_cast<float>(MostLevels));
    const double payable = GetUpgradeExp(1) * 0x1p52;
    const int wholeLevels = std::max(0, SaturatingTruncateTo<int>(levels));
    double exp = 0.0;
    for (std::int64_t level = 1; level <= wholeLevels; ++level) {
        const double cost = GetUpgradeExp(static_cast<int>(level));
        if (!(cost > 0.0) || exp + cost >= payable) {
            return exp;
        }
        exp += cost;
    }
    if (wholeLevels == MostLevels) {
        return exp;
    }
    return exp + GetUpgradeExp(wholeLevels + 1) * (levels - static_cast<float>(wholeLevels));
}

void KillMonsterExpUpgradeController::WatchMonster(ISingleFightController&, Actor& actor) {
    if (!actor.IsDestructionAnnounced() && dynamic_cast<const MonsterAI*>(actor.GetAI())) {
        actor.OnDestroy += Bind<&Self::ForgetMonster>(this);
        actor.OnBlew += Bind<&Self::MonsterBlew>(this);
    }
}

void KillMonsterExpUpgradeController::ForgetMonster(Actor& monster) {
    monster.OnDestroy -= Bind<&Self::ForgetMonster>(this);
    monster.OnBlew -= Bind<&Self::MonsterBlew>(this);
}

void KillMonsterExpUpgradeController::MonsterBlew(Actor& monster) {
    AddExp(monster.GetScore() * monster.GetDefine().BlewScoreFactor);
}

/// A delay of 0 or less, which no timer can wait, upgrades without waiting.
void KillMonsterExpUpgradeController::AddExp(float exp) {
    _currentExp += exp;
    if (!_isRunning || IsUpgradePaused() || !IsLevelUpDue() || !_delayUpgradeTimer) {
        return;
    }
    if (_delayUpgradeTimer->GetInterval() > 0) {
        _delayUpgradeTimer->Start();
    } else {
        CheckUpgrade();
    }
}

bool KillMonsterExpUpgradeController::IsLevelUpDue() const {
    // Paying the cost must lower the experience, or the check would never end.
    return _currentExp >= _upgradeExp && _currentExp - _upgradeExp < _currentExp;
}

void KillMonsterExpUpgradeController::OnDelayUpgradeTimerTick() {
    _delayUpgradeTimer->Stop();
    CheckUpgrade();
}

void KillMonsterExpUpgradeController::CheckUpgrade() {
    // A handler that asks for a check during this one, as one that adds experience does, leaves
    // it to the loops below: the level-ups read the experience again, and a check asked for while
    // `OnLevelNormalUpgrade` is heard runs once the handlers are done.
    if (_isCheckingUpgrade) {
        _isCheckAgainDue = true;
        return;
    }
    _isCheckingUpgrade = true;
    const ScopeExit endCheck([this] { _isCheckingUpgrade = false; });
    do {
        _isCheckAgainDue = false;
        const int oldLevel = GetLevel();
        while (IsLevelUpDue()) {
            _currentExp -= _upgradeExp;
            if (!TrySkipLevelUp()) {
                _killLevel = SaturatingAdd(_killLevel, 1);
                LevelUp();
                UpdateUpgradeExp();
            }
        }
        if (GetLevel() != oldLevel) {
            OnLevelNormalUpgrade(*this);
        }
    } while (_isCheckAgainDue);
}

} // namespace Wallkeep::DuruderuzOdov
