#pragma once

#include <cstdint>

#include "roguelike/exp_upgrade_controller/natural_exp_upgrade_controller.h"

namespace Wallkeep::DuruderuzOdov {

/// Starts at level 1 and gains one for each draw interval on the game clock. An interval that is
/// not above 0 gives no natural level-up.
class TimedExpUpgradeController final : public NaturalExpUpgradeController {
public:
    /// The clock is used until `Clean`.
    void Init(GameTimeClock& gameTimeClock);
    void Clean();

    bool IsRunning() const override { return _running; }
    float GetMaxProgress() const override { return static_cast<float>(_upgradeIntervalMs); }
    float GetCurrentProgress() const override;

    void Start() override;
    void Stop() override { _running = false; }
    /// Not supported.
    void Upgrade(int levels) override;

private:
    std::int64_t GetNow() const;
    void OnTick(GameTimeClock& clock, std::int64_t deltaTime);

    GameTimeClock* _gameTimeClock = nullptr;
    Subscription _ticks;
    std::int64_t _upgradeIntervalMs = 0;
    /// Gathered towards the next level.
    std::int64_t _elapsedMsecs = 0;
    /// By the game clock; for display only.
    std::int64_t _nextUpgradeLogicTime = 0;
    bool _running = false;
};

} // namespace Wallkeep::DuruderuzOdov
