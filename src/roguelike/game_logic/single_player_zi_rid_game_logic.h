#pragma once

#include "models/chapters/roguelike_level.h"
#include "roguelike/game_logic/single_player_game_logic_base.h"

namespace Wallkeep::DuruderuzOdov {

class KillMonsterExpUpgradeController;

/// The standard run: waves until the level's time is over, and then a final fight until no monster
/// is left. Kills earn the levels, and the player's streak tunes the run.
class SinglePlayerZiRidGameLogic final : public SinglePlayerGameLogicBase {
public:
    SinglePlayerZiRidGameLogic();

    const Models::RoguelikeLevel& GetLevelConfig() const override;

private:
    Rules ReadRules(int winningStreak, int losingStreak) override;
    void AddFightingStates() override;
    const Models::ILevelMonsterStanceConfig& GetStance() const override { return GetLevelConfig(); }
    void InitExpUpgradeController() override;
    void CleanExpUpgradeController() override;

    KillMonsterExpUpgradeController& GetKillLevels() const;
};

} // namespace Wallkeep::DuruderuzOdov
