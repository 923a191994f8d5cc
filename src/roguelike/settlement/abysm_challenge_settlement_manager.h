#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/messaging/state_machine.h"
#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/settlement_handlers.h"
#include "roguelike/settlement/settlement_manager_base.h"

namespace Wallkeep::DuruderuzOdov {

/// Settles a challenge run. It follows the logic's states, and gathers each level's missions when
/// that is passed. `Settle` judges the current level once more, so the missions of a last level
/// that was passed are reported twice.
class AbysmChallengeSettlementManager final : public SettlementManagerBase {
public:
    /// The game logic sets it.
    const Models::AbyssChallengeLevel* LastPassedLevel = nullptr;

    void Init(const Models::ILevelSettlementHandlersConfig* config,
              ISinglePlayerGameLogic& logic) override;
    void UnInit() override;

    std::shared_ptr<IFightResultReport> GetFightReport() const override { return _resultReport; }
    /// Those of the levels that the run has added to the player's progress.
    void GetPreviewAwards(std::vector<Models::DynAward>& awards) const override;

private:
    Subscription SubscribeToResult(AppCore::ISingleFightManager& fightManager) override;
    void BuildReport(bool isEscape) override;
    void RefreshReport() override;
    int Send(AppCore::ISingleFightManager& fightManager,
             const Models::FightData& fightData) override;

    void GameLogic_OnStateChanged(ISinglePlayerGameLogic& logic, int oldStateId, int newStateId,
                                  State* newState);
    void NoteMonsterBuffs(const State* state);
    void CollectMissions(bool isEscape, std::vector<std::string>& missions) const;

    SettlementHandlerList _settlementHandlers;
    std::vector<std::string> _missions;
    std::vector<std::string> _monsterBuffs;
    std::shared_ptr<AbyssChallengeFightResultReport> _resultReport;
    Subscription _stateChanged;
};

} // namespace Wallkeep::DuruderuzOdov
