/*
 * Keeps two counts for controllers whose level rises by itself: level-ups granted in advance, each
 * of which later cancels one natural level-up, and extra levels that wait for the next level-up
 * that does take place.
 */
#include "roguelike/exp_upgrade_controller/natural_exp_upgrade_controller.h"

#include <algorithm>

#include "base/numerics.h"

namespace Wallkeep::DuruderuzOdov {

void NaturalExpUpgradeController::FastUpgrade(int levels, const DrawCardParam& drawCardParam,
                                              int skipUpgradeLevels) {
    AddLevels(levels, drawCardParam);
    // A grant of no levels in advance asks to skip -1: that cancels no skip, earlier or later.
    _skipUpgradeLevels = SaturatingAdd(_skipUpgradeLevels, std::max(0, skipUpgradeLevels));
}

void NaturalExpUpgradeController::AddNextUpradeExtraLevels(int levels) {
    _nextUpgradeExtraLevels = SaturatingAdd(_nextUpgradeExtraLevels, levels);
}

bool NaturalExpUpgradeController::TrySkipLevelUp() {
    if (_skipUpgradeLevels <= 0) {
        return false;
    }
    --_skipUpgradeLevels;
    return true;
}

void NaturalExpUpgradeController::LevelUp() {
    AddLevels(1);
    // Spent once: with 2 waiting, this level-up adds 1 and then 2, and the next adds 1.
    if (_nextUpgradeExtraLevels > 0) {
        AddLevels(_nextUpgradeExtraLevels);
        _nextUpgradeExtraLevels = 0;
    }
}

} // namespace Wallkeep::DuruderuzOdov
