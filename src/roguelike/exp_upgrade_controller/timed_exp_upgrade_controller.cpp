/*
 * Turns the ticks of the game clock into levels: while running, each tick adds its time to a
 * balance, and a full interval in it pays for one level-up or uses up one skip. `Init` comes
 * before `Start`, which takes the first deadline from the clock and the interval.
 * `OnLevelNormalUpgrade` is raised at most once per tick, however many levels the tick has
 * brought.
 */
#include "roguelike/exp_upgrade_controller/timed_exp_upgrade_controller.h"

#include <cstdint>

#include "base/checks.h"
#include "common/core/logger.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_time_clock.h"

namespace Wallkeep::DuruderuzOdov {

void TimedExpUpgradeController::Init(GameTimeClock& gameTimeClock) {
    _gameTimeClock = &gameTimeClock;
    // In 64 bits, where any interval of whole seconds fits.
    _upgradeIntervalMs = std::int64_t{LoadDrawCardMisc()->DrawCardIntervalSecond} * 1000;
    _ticks = gameTimeClock.OnTick.Subscribe(Bind<&TimedExpUpgradeController::OnTick>(this));
}

void TimedExpUpgradeController::Clean() {
    _ticks.Reset();
    _gameTimeClock = nullptr;
}

float TimedExpUpgradeController::GetCurrentProgress() const {
    // The interval less the time left: with an interval of 30000, a deadline of 50000 and a clock
    // at 30000, it gives 10000.
    return static_cast<float>(_upgradeIntervalMs - _nextUpgradeLogicTime + GetNow());
}

void TimedExpUpgradeController::Start() {
    _running = true;
    _elapsedMsecs = 0;
    _nextUpgradeLogicTime = GetNow() + _upgradeIntervalMs;
    SetLevel(1);
    OnLevelNormalUpgrade(*this);
}

void TimedExpUpgradeController::Upgrade(int /*levels*/) {
    Logger::Instance().LogError("Current Game Mode Not Supported");
}

std::int64_t TimedExpUpgradeController::GetNow() const {
    return Require(_gameTimeClock, "The level controller's clock").GetNow();
}

void TimedExpUpgradeController::OnTick(GameTimeClock& clock, std::int64_t deltaTime) {
    if (!_running) {
        return;
    }
    _elapsedMsecs += deltaTime;

    const int oldLevel = GetLevel();
    // An interval of 1000 and a balance of 2500 make two rounds and leave 500. The pause is read
    // in each round, so one set during a level-up holds back the rest. The test for an interval
    // above 0 keeps the loop from running without end.
    while (!IsUpgradePaused() && _upgradeIntervalMs > 0 && _elapsedMsecs >= _upgradeIntervalMs) {
        _elapsedMsecs -= _upgradeIntervalMs;
        if (!TrySkipLevelUp()) {
            LevelUp();
        }
        _nextUpgradeLogicTime = clock.GetNow() + _upgradeIntervalMs;
    }
    if (GetLevel() != oldLevel) {
        OnLevelNormalUpgrade(*this);
    }
}

} // namespace Wallkeep::DuruderuzOdov
