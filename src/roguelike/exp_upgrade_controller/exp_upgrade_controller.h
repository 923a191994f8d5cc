#pragma once

#include "base/event.h"
#include "roguelike/skill_card_lottery/draw_card_param.h"

namespace Wallkeep::DuruderuzOdov {

/// Holds the run's level, which levels added or taken keep at 0 or above. Each level gained earns
/// one card draw, which the application queues in the card lottery. What a mode does not support
/// logs an error and changes nothing.
class IExpUpgradeController {
public:
    /// After the start, `Upgrade` and natural level-ups; never after `FastUpgrade`.
    Event<IExpUpgradeController&> OnLevelNormalUpgrade;
    /// Once for each change: the old level, the new one, and what the draws are to be like.
    Event<IExpUpgradeController&, int, int, const DrawCardParam&> OnLevelChanged;

    virtual ~IExpUpgradeController() = default;

    int GetLevel() const { return _level; }
    virtual bool IsRunning() const = 0;
    // The way to the next level, for display.
    virtual float GetMaxProgress() const = 0;
    virtual float GetCurrentProgress() const = 0;

    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// Moves the level as an ordinary level-up would.
    virtual void Upgrade(int levels);
    /// Moves the level in one jump. The next `skipUpgradeLevels` natural level-ups are swallowed.
    virtual void FastUpgrade(int levels, const DrawCardParam& drawCardParam,
                             int skipUpgradeLevels) = 0;
    /// Adds levels on top of the next natural level-up.
    virtual void AddNextUpradeExtraLevels(int levels) = 0;
    /// Holds natural level-ups back. Progress still gathers.
    virtual void PauseUpgrade() = 0;
    virtual void ResumeUpgrade() = 0;

protected:
    void SetLevel(int value, DrawCardParam drawCardParam = DrawCardParam::ForLevelUp());
    void AddLevels(int levels, const DrawCardParam& drawCardParam = DrawCardParam::ForLevelUp());

private:
    int _level = 0;
};

} // namespace Wallkeep::DuruderuzOdov
