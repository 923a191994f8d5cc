#pragma once

#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"

namespace Wallkeep::DuruderuzOdov {

/// What the controllers share whose level rises by itself.
class NaturalExpUpgradeController : public IExpUpgradeController {
public:
    void FastUpgrade(int levels, const DrawCardParam& drawCardParam,
                     int skipUpgradeLevels) override;
    void AddNextUpradeExtraLevels(int levels) override;
    void PauseUpgrade() override { _pauseUpgrade = true; }
    /// What has gathered meanwhile waits for the next progress.
    void ResumeUpgrade() override { _pauseUpgrade = false; }

protected:
    bool IsUpgradePaused() const { return _pauseUpgrade; }

    /// Swallows the level-up that is due if `FastUpgrade` has granted it in advance.
    bool TrySkipLevelUp();
    /// One level, and then the extra levels as a change of their own.
    void LevelUp();

private:
    int _skipUpgradeLevels = 0;
    int _nextUpgradeExtraLevels = 0;
    bool _pauseUpgrade = false;
};

} // namespace Wallkeep::DuruderuzOdov
