/*
 * Sends fight reports to the game server and brings its settlements back. The constructor starts
 * the network and registers the handlers, EnterGame connects and signs in, and a fight then goes
 * through StartFight, Report and Answer in that order. While a caller waits, WaitUntil drains the
 * message looper, and the handlers leave what has arrived in members that the wait's condition
 * reads. A settlement is kept as a callable until Answer runs it, so its event is raised inside
 * that call and not when the message arrives.
 */
#include "sample/app/module/remote_server.h"

#include <chrono>
#include <thread>
#include <utility>

#include "base/clock.h"
#include "base/format.h"
#include "common/messaging/message_looper.h"
#include "launcher/app/auth_controller.h"
#include "network/services/net_client_service_manager.h"
#include "sample/app/host/server_clock.h"
#include "sample/protocol/game_messages.h"

namespace Wallkeep::Sample {
namespace {

using Network::INetClientService;
using Network::NetPackage;

// Counts for each wait by itself, so connecting and signing in may take up to 30 seconds apiece.
constexpr std::int64_t TimeoutMilliseconds = 30'000;
constexpr std::chrono::milliseconds PollInterval(1);

class SignedInUser final : public GameMain::IAuthController {
public:
    explicit SignedInUser(int userId) : _userId(userId) {}

    int GetUserId() const override { return _userId; }

private:
    int _userId;
};

Network::NetClientServiceManager& GetNetwork() {
    return Network::NetClientServiceManager::Instance();
}

void SetServerClock(std::int64_t serverMilliseconds) {
    auto clock = std::make_unique<ServerClock>();
    // Set before the clock is installed, so that nobody reads the device's time from it in
    // between.
    clock->Synchronize(serverMilliseconds);
    ServerTimestamp::SetInstance(std::move(clock));
}

} // namespace

template <class Result>
void RemoteServer::Relay(Event<ISingleFightManager&, const Result&>& settlement) {
    using Message = FightSettledMsg<Result>;
    GetNetwork().RegisterHandler<Message>(
        [this, &settlement](INetClientService&, NetPackage& package) {
            // The message is copied into the callable because the package is merely lent to the
            // handler. A second settlement before Answer would replace the first.
            _answer = [this, &settlement, message = package.GetMessage<Message>()] {
                settlement(*this, message.Result);
            };
        });
}

template <class ReportData>
int RemoteServer::SendReport(const ReportData& report, const Models::FightData& fightData) {
    // A game would return a failure here, and report again once it has reconnected.
    if (!GetNetwork().Send(ReportFightMsg<ReportData>{report, fightData}, false)) {
        ThrowUnreachable();
    }
    return 0;
}

RemoteServer::RemoteServer() {
    GetNetwork().Start();
    GetNetwork().RegisterHandler<GameEnteredMsg>([this](INetClientService&, NetPackage& package) {
        // The clock is set before the flag, so it is right by the time EnterGame stops waiting.
        SetServerClock(package.GetMessage<GameEnteredMsg>().ServerMilliseconds);
        _hasEntered = true;
    });
    Relay(OnFightSettlement);
    Relay(OnDeadmanFightSettlement);
    Relay(OnAbyssChallengeFightSettlement);
}

RemoteServer::~RemoteServer() {
    // The handlers hold a pointer to this object, so the network is stopped before the object
    // goes.
    GetNetwork().Stop();
}

void RemoteServer::EnterGame(const std::string& url, int userId) {
    _url = url;
    GetNetwork().Connect(url);
    WaitUntil([] { return GetNetwork().IsConnected(); });
    GetNetwork().Send(EnterGameMsg{userId}, false);
    WaitUntil([this] { return _hasEntered; });
    // Set after the server has answered, so a failed sign-in leaves the earlier controller in
    // place.
    GameMain::AuthController::Instance().Controller = std::make_shared<SignedInUser>(userId);
}

int RemoteServer::Report(const Models::ZiRidFightResultReportData& report,
                         const Models::FightData& fightData) {
    return SendReport(report, fightData);
}

int RemoteServer::Report(const Models::DeadmanFightResultReportData& report,
                         const Models::FightData& fightData) {
    return SendReport(report, fightData);
}

int RemoteServer::Report(const Models::AbyssChallengeFightResultReportData& report,
                         const Models::FightData& fightData) {
    return SendReport(report, fightData);
}

void RemoteServer::Answer() {
    WaitUntil([this] { return _answer != nullptr; });
    // The member is emptied before the call, so an answer that arrives while the settlement is
    // being handled is not wiped out.
    std::exchange(_answer, nullptr)();
}

void RemoteServer::WaitUntil(FunctionRef<bool()> condition) const {
    const Stopwatch waited = Stopwatch::StartNew();
    // A condition that already holds returns at once, without a look at the connection.
    while (!condition()) {
        // No service means that the connection has ended, so this fails at once instead of using
        // up the time limit.
        if (!GetNetwork().GetService()) {
            ThrowUnreachable();
        }
        if (waited.GetElapsedMilliseconds() > TimeoutMilliseconds) {
            throw TimeoutException(Format("The game server at {0} does not answer.", _url));
        }
        // The sleep comes before the looper, so the condition is tested right after the messages
        // have been handled.
        std::this_thread::sleep_for(PollInterval);
        MessageLooper::Instance().RunOnce();
    }
}

void RemoteServer::ThrowUnreachable() const {
    throw IOException(Format("The game server at {0} cannot be reached.", _url));
}

} // namespace Wallkeep::Sample
