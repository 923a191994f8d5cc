#include "sample/services/game_server.h"

#include <utility>

#include "base/type_registry.h"
#include "common/timers/unix_timestamp.h"
#include "network/messages/net_package.h"
#include "network/transport/net_factory.h"
#include "sample/protocol/game_messages.h"
#include "sample/protocol/settle.h"
#include "sample/services/web_socket_net_server.h"

namespace Wallkeep::Sample {
namespace {

using Network::INetConnection;
using Network::INetServer;
using Network::NetPackage;

template <class Message>
bool Holds(const NetPackage& package) {
    return package.GetMessageType() && package.GetMessageType()->GetId() == typeid(Message);
}

/// The server's side of one connection, whose packages come one at a time.
class Visit {
public:
    void Receive(INetConnection& connection, ByteSpan bytes) {
        const std::optional<NetPackage> package = NetPackage::FromBytes(bytes, false);
        if (!package || !TryAnswer(connection, *package)) {
            connection.Disconnect();
        }
    }

private:
    bool TryAnswer(INetConnection& connection, const NetPackage& package) {
        if (!_userId) {
            return TryEnter(connection, package);
        }
        return TrySettle<Models::ZiRidFightResultReportData>(connection, package) ||
               TrySettle<Models::DeadmanFightResultReportData>(connection, package) ||
               TrySettle<Models::AbyssChallengeFightResultReportData>(connection, package);
    }

    bool TryEnter(INetConnection& connection, const NetPackage& package) {
        if (!Holds<EnterGameMsg>(package)) {
            return false;
        }
        _userId = package.GetMessage<EnterGameMsg>().UserId;
        return Send(connection, GameEnteredMsg{UnixTimestamp::NowInMilliseconds()});
    }

    template <class ReportData>
    bool TrySettle(INetConnection& connection, const NetPackage& package) const {
        if (!Holds<ReportFightMsg<ReportData>>(package)) {
            return false;
        }
        const auto result = Settle(package.GetMessage<ReportFightMsg<ReportData>>().Report);
        return Send(connection, FightSettledMsg<std::remove_const_t<decltype(result)>>{result});
    }

    bool Send(INetConnection& connection, Network::MessageRef message) const {
        return NetPackage::ToBytes(message, *_userId, false,
                                   [&](ByteSpan bytes) { return connection.Send(bytes); });
    }

    /// None until the peer has entered.
    std::optional<int> _userId;
};

void Welcome(INetServer&, const std::shared_ptr<INetConnection>& connection) {
    connection->OnReceive +=
        [visit = std::make_shared<Visit>()](INetConnection& sender, ByteSpan bytes) {
            visit->Receive(sender, bytes);
        };
}

} // namespace

GameServer::GameServer() {
    Listen("tcp", Network::TcpNetFactory().CreateNetServer());
    Listen("kcp", Network::KcpNetFactory().CreateNetServer());
    Listen("ws", std::make_unique<WebSocketNetServer>());
}

GameServer::~GameServer() = default;

void GameServer::Listen(const std::string& scheme, std::unique_ptr<INetServer> server) {
    server->OnAddConnection += &Welcome;
    server->Start("127.0.0.1", 0);
    _urls.push_back(scheme + "://" + server->GetLocalEndPoint().value().ToString());
    _servers.push_back(std::move(server));
}

} // namespace Wallkeep::Sample
