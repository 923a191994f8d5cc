#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"

#include <algorithm>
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

/// Levels that cards and content grant can be huge: the sum stops at the end of the range. Levels
/// taken away stop at 0, for a run has no level below its first and no draws to match one.
void IExpUpgradeController::AddLevels(int levels, const DrawCardParam& drawCardParam) {
    SetLevel(std::max(0, SaturatingAdd(_level, levels)), drawCardParam);
}

} // namespace Wallkeep::DuruderuzOdov
