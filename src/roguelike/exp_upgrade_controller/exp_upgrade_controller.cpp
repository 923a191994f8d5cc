#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"

#include <utility>

#include "base/numerics.h"

namespace Wallkeep::DuruderuzOdov {

void IExpUpgradeController::Upgrade(int levels) {
    AddLevels(levels);
    OnLevelNormalUpgrade(*this);
}

void IExpUpgradeController::SetLevel(int value, DrawCardParam drawCardParam) {
    if (value != _level) {
        const int oldLevel = std::exchange(_level, value);
        OnLevelChanged(*this, oldLevel, value, drawCardParam);
    }
}

/// Levels that cards and content grant can be huge: the sum stops at the ends of the range.
void IExpUpgradeController::AddLevels(int levels, const DrawCardParam& drawCardParam) {
    SetLevel(SaturatingAdd(_level, levels), drawCardParam);
}

} // namespace Wallkeep::DuruderuzOdov
