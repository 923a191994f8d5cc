#pragma once

#include "common/timers/timer.h"
#include "roguelike/exp_upgrade_controller/natural_exp_upgrade_controller.h"

namespace Wallkeep::DuruderuzOdov {

/// The standard run's levels. Monsters give their score as experience, and the costs of the levels
/// are scaled so that all the monsters of the run earn one level for each draw interval of its time
/// limit. A level-up follows the kill that earns it after a short delay, or at once when the delay
/// is 0 or less.
///
/// A cost that is not finite and above 0 gives no natural level-up.
class KillMonsterExpUpgradeController final : public NaturalExpUpgradeController {
public:
    /// Builds the level curve; the logic must have its player, and its spawners their total score.
    /// Each level costs `levelExpFactor` units more than the one before.
    void Init(ISinglePlayerGameLogic& gameLogic, int timeLimit, float levelExpFactor);
    /// Keeps level and experience. The monsters that are alive keep their handlers.
    void Clean();

    bool IsRunning() const override { return _isRunning; }
    /// 0 when the curve has no levels.
    float GetMaxProgress() const override { return static_cast<float>(_upgradeExp); }
    float GetCurrentProgress() const override { return static_cast<float>(_currentExp); }

    /// Turns the initial experience into levels at once.
    void Start() override;
    /// Stops nothing: the final fight's kills still earn levels.
    void Stop() override {}

    /// The cost of that natural level-up, counted from 1.
    double GetUpgradeExp(int killLevel) const;

    /// The most levels that the initial experience buys. Each is a level-up of its own, with its
    /// draw, so the work of the start grows with the count that the run's effects ask for.
    static constexpr int MostInitialLevels = 10000;

private:
    void BuildCurve(double totalScore, int timeLimit, float levelExpFactor);
    double CalcInitialExp(float levels) const;
    void UpdateUpgradeExp() { _upgradeExp = GetUpgradeExp(_killLevel); }

    void WatchMonster(ISingleFightController& controller, Actor& actor);
    void ForgetMonster(Actor& monster);
    void MonsterBlew(Actor& monster);

    void AddExp(float exp);
    bool IsLevelUpDue() const;
    void OnDelayUpgradeTimerTick();
    void CheckUpgrade();

    /// The number of the next natural level-up.
    int _killLevel = 1;
    double _upgradeExp = 1.0;
    double _currentExp = 0.0;
    double _levelExpFactor = 0.0;
    double _levelExpScale = 0.0;
    bool _isRunning = false;
    bool _isCheckingUpgrade = false;
    bool _isCheckAgainDue = false;
    OwnedTimer _delayUpgradeTimer;
    Subscription _kills;
    Subscription _addedActors;
};

} // namespace Wallkeep::DuruderuzOdov
