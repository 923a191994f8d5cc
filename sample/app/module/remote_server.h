#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sample/app/run/settlement_server.h"

namespace Wallkeep::Sample {

/// The game server, across the network. Whatever waits for it drains the message looper, runs no
/// engine frame, and throws `IOException` when the connection ends or `TimeoutException`.
class RemoteServer final : public ISettlementServer {
public:
    RemoteServer();
    ~RemoteServer() override;

    /// Connects, signs in, and sets the server's clock.
    void EnterGame(const std::string& url, int userId);

    void StartFight() override { _answer = nullptr; }
    int Report(const Models::ZiRidFightResultReportData& report,
               const Models::FightData& fightData) override;
    int Report(const Models::DeadmanFightResultReportData& report,
               const Models::FightData& fightData) override;
    int Report(const Models::AbyssChallengeFightResultReportData& report,
               const Models::FightData& fightData) override;
    /// Waits for the result.
    void Answer() override;

private:
    template <class Result>
    void Relay(Event<ISingleFightManager&, const Result&>& settlement);
    template <class ReportData>
    int SendReport(const ReportData& report, const Models::FightData& fightData);

    void WaitUntil(FunctionRef<bool()> condition) const;
    [[noreturn]] void ThrowUnreachable() const;

    std::string _url;
    bool _hasEntered = false;
    std::function<void()> _answer;
};

} // namespace Wallkeep::Sample
