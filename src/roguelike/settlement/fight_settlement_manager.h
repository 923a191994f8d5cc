#pragma once

#include <memory>

#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/settlement_handlers.h"
#include "roguelike/settlement/settlement_manager_base.h"

namespace Wallkeep::DuruderuzOdov {

/// Settles a standard run: the level's handlers award stars and missions.
class FightSettlementManager final : public SettlementManagerBase {
public:
    void Init(const Models::ILevelSettlementHandlersConfig* config,
              ISinglePlayerGameLogic& logic) override;
    void UnInit() override;

    std::shared_ptr<IFightResultReport> GetFightReport() const override { return _resultReport; }
    /// What leaving now would drop, by the last level that the player passed, or else by this one.
    void GetEscapeDrops(std::vector<std::string>& dropNames) const override;
    int GetPassedWaveCount() const override;

private:
    Subscription SubscribeToResult(AppCore::ISingleFightManager& fightManager) override;
    void BuildReport(bool isEscape) override;
    void RefreshReport() override;
    int Send(AppCore::ISingleFightManager& fightManager,
             const Models::FightData& fightData) override;

    const Models::RoguelikeLevel& GetLevel() const;
    int GetElapsedSeconds() const;

    SettlementHandlerList _settlementHandlers;
    std::shared_ptr<ZiRidFightResultReport> _resultReport;
};

} // namespace Wallkeep::DuruderuzOdov
