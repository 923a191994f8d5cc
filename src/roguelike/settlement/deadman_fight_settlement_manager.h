#pragma once

#include <memory>

#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/settlement_manager_base.h"

namespace Wallkeep::DuruderuzOdov {

/// Settles a Deadman run, which has no goals and reports its total damage.
class DeadmanFightSettlementManager final : public SettlementManagerBase {
public:
    std::shared_ptr<IFightResultReport> GetFightReport() const override { return _resultReport; }

private:
    Subscription SubscribeToResult(AppCore::ISingleFightManager& fightManager) override;
    void BuildReport(bool isEscape) override;
    void RefreshReport() override;
    int Send(AppCore::ISingleFightManager& fightManager,
             const Models::FightData& fightData) override;

    std::shared_ptr<DeadmanFightResultReport> _resultReport;
};

} // namespace Wallkeep::DuruderuzOdov
