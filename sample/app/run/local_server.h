#pragma once

#include <functional>
#include <set>
#include <string>

#include "sample/app/run/settlement_server.h"

namespace Wallkeep::Sample {

/// Stands in for the game server. It settles every report at once, and holds the few
/// facts about the player's account that a run asks for.
class LocalServer final : public ISettlementServer,
                          public AppCore::IPlayerController,
                          public AppCore::IPrivilegeRefreshCountGetter,
                          public AppCore::IDrawEventCardGuaranteeIsExist {
public:
    /// What a report is answered with. Anything but 0 refuses it.
    int ReportCode = 0;
    int PrivilegeRefreshCount = 1;
    /// The event-card guarantees that the player has left.
    std::set<std::string, std::less<>> Guarantees;

    /// The reports of the present fight, refused ones too.
    int GetReportCount() const { return _reportCount; }

    void StartFight() override;
    int Report(const Models::ZiRidFightResultReportData& report, const Models::FightData&) override;
    int Report(const Models::DeadmanFightResultReportData& report,
               const Models::FightData&) override;
    int Report(const Models::AbyssChallengeFightResultReportData& report,
               const Models::FightData&) override;
    void Answer() override;

    int Get(Models::IPlayer*) override { return PrivilegeRefreshCount; }
    bool IsExist(Models::IPlayer*, std::string_view name) override;
    int DeleteDrawEventCardGuarantee(Models::IPlayer*, std::string_view name) override;

private:
    template <class Result>
    int Accept(Event<ISingleFightManager&, const Result&>& settlement, Result result);

    std::function<void()> _answer;
    int _reportCount = 0;
};

} // namespace Wallkeep::Sample
