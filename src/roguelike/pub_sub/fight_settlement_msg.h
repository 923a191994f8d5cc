#pragma once

#include <memory>

#include "roguelike/fwd.h"
#include "roguelike/settlement/fight_result.h"

namespace Wallkeep::DuruderuzOdov {

/// Published when the server's result of a run has arrived.
template <class TData, class TReport>
struct FightSettlementMsg {
    ISinglePlayerGameLogic* GameLogic = nullptr;
    TData Data;
    /// Null when the result comes before the run has been settled.
    std::shared_ptr<const TReport> ResultReport;
};

using ZiRidFightSettlementMsg =
    FightSettlementMsg<Models::ZiRidFightResultData, ZiRidFightResultReport>;
using DeadmanFightSettlementMsg =
    FightSettlementMsg<Models::DeadmanFightResultData, DeadmanFightResultReport>;
using AbyssChallengeFightSettlementMsg =
    FightSettlementMsg<Models::AbyssChallengeFightResultData, AbyssChallengeFightResultReport>;

} // namespace Wallkeep::DuruderuzOdov
