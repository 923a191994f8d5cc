#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Ends a run with the server: builds the report, hands it on, and receives the result.
class IFightSettlementManager {
public:
    /// The server's result has arrived.
    Event<IFightSettlementManager&> OnFightSettlement;

    /// Whether `Settle` puts the chosen cards into the report. `Init` switches it off.
    bool EnableSkillCardUnusedReprot = false;

    virtual ~IFightSettlementManager() = default;

    /// Only the standard run reads `config`, which may be null.
    virtual void Init(const Models::ILevelSettlementHandlersConfig* config,
                      ISinglePlayerGameLogic& logic) = 0;
    /// Starts collecting the cards. Needs the logic's player.
    virtual void Run() = 0;
    /// Safe without `Init` or `Run`. The report and the result stay.
    virtual void UnInit() = 0;

    /// Builds a new report.
    virtual void Settle(bool isEscape) = 0;
    /// Hands the report and the fight record to the application, and gives its code: 0 when they
    /// are on their way. Throws `NullReferenceException` before `Settle`.
    virtual int Report() = 0;

    /// What the last `Report` gave.
    virtual int GetReportFightResultCode() const = 0;
    /// Null before `Settle`. Its curios, card levels and monster buffs go on following the run.
    virtual std::shared_ptr<IFightResultReport> GetFightReport() const = 0;
    /// Null until the server has answered.
    virtual std::shared_ptr<IFightResult> GetFightResult() const = 0;

    // For the application's screens. The first two append.
    virtual void GetPreviewAwards(std::vector<Models::DynAward>& awards) const = 0;
    virtual void GetEscapeDrops(std::vector<std::string>& dropNames) const = 0;
    virtual int GetPassedWaveCount() const = 0;
};

} // namespace Wallkeep::DuruderuzOdov
