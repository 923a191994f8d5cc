#include "sample/app/run/local_server.h"

#include <utility>

#include "models/fight/fight_results.h"

namespace Wallkeep::Sample {

void LocalServer::StartFight() {
    _answer = nullptr;
    _reportCount = 0;
}

template <class Result>
int LocalServer::Accept(Event<ISingleFightManager&, const Result&>& settlement, Result result) {
    ++_reportCount;
    if (ReportCode == 0) {
        _answer = [this, &settlement, result = std::move(result)] { settlement(*this, result); };
    }
    return ReportCode;
}

int LocalServer::Report(const Models::ZiRidFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnFightSettlement, Models::ZiRidFightResultData{
                                         .FightId = report.FightId,
                                         .LevelName = report.LevelName,
                                         .Survived = report.LevelPassed,
                                         .KillCount = report.KillCount,
                                         .HasStar1 = report.HasStar1,
                                         .HasStar2 = report.HasStar2,
                                         .HasStar3 = report.HasStar3,
                                         .IsEscape = report.IsEscape,
                                         .Duration = report.GameDurationMs,
                                     });
}

int LocalServer::Report(const Models::DeadmanFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnDeadmanFightSettlement, Models::DeadmanFightResultData{
                                                .FightId = report.FightId,
                                                .LevelName = report.LevelName,
                                                .KillCount = report.KillCount,
                                                .TotalDamage = report.TotalDamage,
                                                .IsEscape = report.IsEscape,
                                            });
}

int LocalServer::Report(const Models::AbyssChallengeFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnAbyssChallengeFightSettlement,
                  Models::AbyssChallengeFightResultData{
                      .FightId = report.FightId,
                      .BeginLevelName = report.BeginLevelName,
                      .LastPassedLevelName = report.LastPassedLevelName,
                      .IsEscape = report.IsEscape,
                  });
}

void LocalServer::Answer() {
    if (const auto answer = std::exchange(_answer, nullptr)) {
        answer();
    }
}

bool LocalServer::IsExist(Models::IPlayer*, std::string_view name) {
    return Guarantees.contains(name);
}

int LocalServer::DeleteDrawEventCardGuarantee(Models::IPlayer*, std::string_view name) {
    Guarantees.erase(std::string(name));
    return 0;
}

} // namespace Wallkeep::Sample
