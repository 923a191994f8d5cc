/*
 * Turns each accepted report into a stored answer, and raises the matching settlement event only
 * when `Answer` is called. `StartFight` drops an answer left from the fight before.
 */
#include "sample/app/run/local_server.h"

#include <utility>

#include "sample/protocol/settle.h"

namespace Wallkeep::Sample {

void LocalServer::StartFight() {
    _answer = nullptr;
    _reportCount = 0;
}

template <class Result>
int LocalServer::Accept(Event<ISingleFightManager&, const Result&>& settlement, Result result) {
    ++_reportCount;
    // A refused report stores nothing, and an answer that already waits stays.
    if (ReportCode == 0) {
        _answer = [this, &settlement, result = std::move(result)] { settlement(*this, result); };
    }
    return ReportCode;
}

int LocalServer::Report(const Models::ZiRidFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnFightSettlement, Settle(report));
}

int LocalServer::Report(const Models::DeadmanFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnDeadmanFightSettlement, Settle(report));
}

int LocalServer::Report(const Models::AbyssChallengeFightResultReportData& report,
                        const Models::FightData&) {
    return Accept(OnAbyssChallengeFightSettlement, Settle(report));
}

void LocalServer::Answer() {
    // Taken out before it is called, so an answer that a handler's new report stores is not lost,
    // and a second call without a new report does nothing.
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
