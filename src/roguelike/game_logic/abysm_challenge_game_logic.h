#pragma once

#include <memory>

#include "fight_core/definitions/abysm_challenge_config.h"
#include "models/chapters/abyss_challenge_level.h"
#include "roguelike/game_logic/single_player_game_logic_base.h"

namespace Wallkeep::DuruderuzOdov {

/// The challenge run: a chain of timed levels in one fight. Before each level the monsters' buffs
/// grow and the player is granted draws, and the run waits for the application at both.
class AbysmChallengeGameLogic final : public SinglePlayerGameLogicBase {
public:
    /// Throws when the challenge's settings are missing.
    AbysmChallengeGameLogic();

    /// The level that the chain has reached. Throws before `Init`.
    const Models::AbyssChallengeLevel& GetLevelConfig() const override;
    const AppCore::AbysmChallengeConfig& GetConfig() const { return *_challengeConfig; }
    /// The last level of the chain is never counted.
    int GetPassedLevelCount() const { return _passedLevelCount; }

private:
    class ConfigureMonsterState;
    class ChooseSkillCardState;
    class GotoNextGameLevelState;

    Rules ReadRules(int winningStreak, int losingStreak) override;
    void AddFightingStates() override;
    const Models::AbyssChallengeLevel& GetFirstLevel() const;
    const Models::ILevelMonsterStanceConfig& GetStance() const override { return GetFirstLevel(); }

    const std::shared_ptr<const AppCore::AbysmChallengeConfig> _challengeConfig;
    const Models::AbyssChallengeLevel* _level = nullptr;
    int _passedLevelCount = 0;
};

} // namespace Wallkeep::DuruderuzOdov
