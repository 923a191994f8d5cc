/*
 * Moves the level by grants alone and reports what the mode does not support.
 */
#include "roguelike/exp_upgrade_controller/granted_exp_upgrade_controllers.h"

#include "common/core/logger.h"
#include "common/defines/content_references.h"

namespace Wallkeep::DuruderuzOdov {

void GrantedExpUpgradeController::FastUpgrade(int levels, const DrawCardParam& drawCardParam,
                                              int /*skipUpgradeLevels*/) {
    // Raises `OnLevelChanged` only, with the caller's draw parameters.
    AddLevels(levels, drawCardParam);
}

void GrantedExpUpgradeController::Refuse() const {
    SayContentErrorOnce(_refusal);
}

void DeadmanExpUpgradeController::Start() {
    // The level changes first, so `OnLevelNormalUpgrade` handlers already read 1.
    SetLevel(1);
    OnLevelNormalUpgrade(*this);
}

} // namespace Wallkeep::DuruderuzOdov
