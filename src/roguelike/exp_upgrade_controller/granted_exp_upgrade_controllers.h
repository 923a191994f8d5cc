#pragma once

#include <string_view>

#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"

namespace Wallkeep::DuruderuzOdov {

/// Has no experience: the level moves only when the game logic, a card or a curio grants levels.
/// Whatever concerns natural level-ups is not supported.
class GrantedExpUpgradeController : public IExpUpgradeController {
public:
    using IExpUpgradeController::SetLevel;

    // These three report what the application has set, and the controller never does.
    bool IsRunning() const override { return _isRunning; }
    void SetRunning(bool running) { _isRunning = running; }
    float GetMaxProgress() const override { return _maxProgress; }
    void SetMaxProgress(float progress) { _maxProgress = progress; }
    float GetCurrentProgress() const override { return _currentProgress; }
    void SetCurrentProgress(float progress) { _currentProgress = progress; }

    void Start() override {}
    void Stop() override {}
    void FastUpgrade(int levels, const DrawCardParam& drawCardParam,
                     int skipUpgradeLevels) override;
    void AddNextUpradeExtraLevels(int /*levels*/) override { Refuse(); }
    void PauseUpgrade() override { Refuse(); }
    void ResumeUpgrade() override { Refuse(); }

protected:
    explicit GrantedExpUpgradeController(std::string_view refusal) : _refusal(refusal) {}

private:
    void Refuse() const;

    std::string_view _refusal;
    bool _isRunning = false;
    float _maxProgress = 0.0f;
    float _currentProgress = 0.0f;
};

/// Starts at level 1.
class DeadmanExpUpgradeController final : public GrantedExpUpgradeController {
public:
    DeadmanExpUpgradeController()
        : GrantedExpUpgradeController("Deadman Game Mode Not Supported") {}

    void Start() override;
};

/// Starts at level 0.
class AbysmChallengeExpUpgradeController final : public GrantedExpUpgradeController {
public:
    AbysmChallengeExpUpgradeController()
        : GrantedExpUpgradeController("AbysmChallenge Game Mode Not Supported") {}
};

} // namespace Wallkeep::DuruderuzOdov
