#pragma once

#include <string_view>

#include "base/event.h"
#include "base/function_ref.h"
#include "fight_core/fwd.h"

// What the application implements for the fight, and hands over through `FightCoreHelper`.
namespace Wallkeep::AppCore {

class IPlayerController {
public:
    /// The player has entered the game again; a code of 0 means success.
    Event<IPlayerController&, int> OnEnterGame;

    virtual ~IPlayerController() = default;
};

/// A run's line to the game server.
class ISingleFightManager {
public:
    // Raised when the server's answer to a report has arrived.
    Event<ISingleFightManager&, const Models::ZiRidFightResultData&> OnFightSettlement;
    Event<ISingleFightManager&, const Models::DeadmanFightResultData&> OnDeadmanFightSettlement;
    Event<ISingleFightManager&, const Models::AbyssChallengeFightResultData&>
        OnAbyssChallengeFightSettlement;

    virtual ~ISingleFightManager() = default;

    virtual void StartFight() = 0;

    // Each gives 0 when the report has been handed on.
    virtual int Report(const Models::ZiRidFightResultReportData& report,
                       const Models::FightData& fightData) = 0;
    virtual int Report(const Models::DeadmanFightResultReportData& report,
                       const Models::FightData& fightData) = 0;
    virtual int Report(const Models::AbyssChallengeFightResultReportData& report,
                       const Models::FightData& fightData) = 0;
};

class IForeachDropDefineSchemes {
public:
    virtual ~IForeachDropDefineSchemes() = default;

    /// Visits the items of a drop scheme in its order.
    virtual void ForeachItemsProbability(
        std::string_view lotteryName,
        FunctionRef<void(std::string_view name, int weight)> visit) = 0;
};

class IPrivilegeRefreshCountGetter {
public:
    virtual ~IPrivilegeRefreshCountGetter() = default;

    /// How many more times than others the player may refresh a card draw.
    virtual int Get(Models::IPlayer* player) = 0;
};

class IDrawEventCardGuaranteeIsExist {
public:
    virtual ~IDrawEventCardGuaranteeIsExist() = default;

    virtual bool IsExist(Models::IPlayer* player, std::string_view name) = 0;
    virtual int DeleteDrawEventCardGuarantee(Models::IPlayer* player, std::string_view name) = 0;
};

} // namespace Wallkeep::AppCore
