#pragma once

#include "models/chapters/deadman_level.h"
#include "roguelike/game_logic/single_player_game_logic_base.h"

namespace Wallkeep::DuruderuzOdov {

/// The run without a time limit. Its cards come from the level's pool and are all drawn at the
/// start, and it lasts until the application ends it.
class DeadmanGameLogic final : public SinglePlayerGameLogicBase {
public:
    DeadmanGameLogic();

    const Models::DeadmanLevel& GetLevelConfig() const override;

private:
    Rules ReadRules(int winningStreak, int losingStreak) override;
    void AddFightingStates() override;
    std::unique_ptr<ISkillCardPoolSource> CreateCardSource(IPlayer& player) const override;
    std::unique_ptr<ICurioSource> CreateCurioSource(IPlayer& player) const override;
    const Models::ILevelMonsterStanceConfig& GetStance() const override { return GetLevelConfig(); }
};

} // namespace Wallkeep::DuruderuzOdov
