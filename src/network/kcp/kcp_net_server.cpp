/*
 * Serves KCP connections over one UDP socket. A Receiver reads datagrams and routes them by sender
 * to a connection, made on the first one; frames come back on the event queue, where Connect opens
 * the connection and Transfer raises OnReceive. A connection ends by Disconnect, with a farewell,
 * or by TearDown, without one, and both go through Release, which removes it from the server and
 * raises the last events. `_lock` guards the map and the socket pointer, while the lifeline stands
 * between late callbacks and a server that may be gone.
 */
#include "network/kcp/kcp_net_server.h"

#include <array>
#include <utility>

#include "base/exception.h"
#include "base/finally.h"
#include "common/core/run_logged.h"
#include "network/kcp/kcp_channel.h"
#include "network/kcp/kcp_event_queue.h"
#include "network/sockets/udp_socket.h"
#include "network/transport/link.h"

namespace Wallkeep::Network {

class KcpNetServer::KcpNetConnection final : public INetConnection, public Link {
public:
    /// In milliseconds.
    static constexpr int ConnectTimeout = 5000;
    /// In segments. Until it connects, a peer has one message to send, a Connect of one segment:
    /// this leaves room for a few around it, and for no flood.
    static constexpr std::uint16_t ConnectingWindow = 4;

    // Reads the server's `_udpServer`, so it must be made under the server's lock while that is
    // set. GetOrAddConnection sees to both.
    KcpNetConnection(KcpNetServer& server, const IPEndPoint& peer)
        : Link(server._lifeline),
          _server(server),
          _remoteEndPoint(peer),
          _localEndPoint(server._udpServer->GetLocalEndPoint()) {}

    bool IsConnected() const override { return IsOpen(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const override { return _remoteEndPoint; }
    std::optional<IPEndPoint> GetLocalEndPoint() const override { return _localEndPoint; }

    void Start(std::shared_ptr<UdpServer> socket) {
        KcpController& controller = _channel.GetController();
        controller.OnRecvBytes +=
            WhileLive([this](IKcpController&, ByteSpan frame) { OnKcpRcvBytes(frame); });
        controller.OnDisconnected += WhileLive([this](IKcpController&) { TearDown(); });
        // The lambda shares ownership of the socket, so a late send meets at worst a closed
        // socket, not a destroyed one.
        const auto output = [socket = std::move(socket),
                             peer = _remoteEndPoint](ByteSpan datagram) {
            try {
                socket->Send(datagram, peer);
            } catch (const Exception&) {
                // Like any lost datagram, it is sent again.
            }
        };
        controller.Init(output, ByteArrayOwnerPool::Instance(), KcpPeerAddress::Unproven);
        controller.SetReceiveWindow(ConnectingWindow);
        try {
            StartTimer({TimerType::System, "KcpNetConnection.ConnectTimer", ConnectTimeout, false},
                       [this] { TearDown(); });
        } catch (...) {
            // TearDown would not do here. Its Release calls Forget, which takes the server's lock
            // that GetOrAddConnection already holds, and it would raise OnRemoveConnection for a
            // connection that was never stored.
            MarkClosed();
            controller.Dispose();
            throw;
        }
    }

    void Receive(ByteSpan datagram) { _channel.Input(datagram); }

    bool Send(ByteSpan buffer) override {
        return IsOpen() && _channel.Send(KcpNetCommandId::Transfer, buffer);
    }

    void Disconnect() override {
        // Whichever of Disconnect and TearDown comes first closes the link and releases it; a
        // later call finds it closed and does nothing.
        if (const LinkState before = MarkClosed(); before != LinkState::Closed) {
            _channel.SendDisconnect();
            Release(before);
        }
    }

private:
    void Execute(Step step) override {
        _channel.GetController().GetEventQueue().PostEvent(std::move(step));
    }

    std::shared_ptr<KcpNetConnection> GetShared() {
        return std::static_pointer_cast<KcpNetConnection>(shared_from_this());
    }

    void OnKcpRcvBytes(ByteSpan frame) {
        // Unlike at the client, a frame that does not parse is dropped and the connection stays.
        // An exception from handling a good one ends it.
        if (const auto command = KcpChannel::Parse(frame)) {
            try {
                Handle(*command);
            } catch (...) {
                Disconnect();
            }
        }
    }

    void Handle(const KcpNetProtocol::ReceivedCommand& command) {
        // Until it is open, only Connect has an effect: an early Transfer or Disconnect is
        // ignored, and the connect timer ends a peer that never connects. Once open, a repeated
        // Connect matches no branch.
        if (!IsOpen()) {
            if (command.Id == KcpNetCommandId::Connect) {
                Open();
            }
        } else if (command.Id == KcpNetCommandId::Transfer) {
            if (!command.Body.empty()) {
                Raise([&] { OnReceive(*this, command.Body); });
            }
            _channel.NoteHeartbeat();
        } else if (command.Id == KcpNetCommandId::Heartbeat) {
            _channel.NoteHeartbeat();
        } else if (command.Id == KcpNetCommandId::Disconnect) {
            TearDown();
        }
    }

    void Open() {
        // Before the ConnectAck, which tells the peer.
        _channel.GetController().SetReceiveWindow(KcpController::Max_WaitSnd);
        StartTimer({TimerType::System, "KcpNetConnection.HeartbeatTimer",
                    KcpChannel::HeartbeatCheckInterval},
                   [this] { CheckHeartbeat(); });
        _channel.NoteHeartbeat();
        // False when the connection has closed meanwhile; it is then neither acknowledged nor
        // announced.
        if (MarkOpen()) {
            // Sent before the announcement, whose handler may send at once. The client drops a
            // Transfer that reaches it before the ConnectAck.
            _channel.Send(KcpNetCommandId::ConnectAck);
            Raise([this] { _server.OnAddConnection(_server, GetShared()); });
        }
    }

    void CheckHeartbeat() {
        if (!_channel.CheckHeartbeat()) {
            Disconnect();
        }
    }

    /// Ends the connection without a word to the peer.
    void TearDown() {
        if (const LinkState before = MarkClosed(); before != LinkState::Closed) {
            Release(before);
        }
    }

    void Release(LinkState before) {
        // Forget may drop the map's reference, which could be the last, so this one keeps the
        // object alive to the end.
        const auto self = GetShared();
        _channel.GetController().Dispose();
        UseOwner([this] { _server.Forget(*this); });
        RaiseLast([this, before] {
            const auto report = [&] {
                // A connection that timed out before its Connect was never announced, so it raises
                // only the removal.
                if (before == LinkState::Open) {
                    OnDisconnected(*this);
                }
            };
            // The first event's handler may destroy the server.
            TryFinally([this] { _server.OnRemoveConnection(_server, GetShared()); },
                       [&] { UseOwner(report); });
        });
    }

    // A plain reference, which does not keep the server alive. Hence Release calls Forget through
    // UseOwner.
    KcpNetServer& _server;
    const IPEndPoint _remoteEndPoint;
    const std::optional<IPEndPoint> _localEndPoint;
    KcpChannel _channel;
};

/// The receive loop of one socket. It ends when the socket is closed.
class KcpNetServer::Receiver : public std::enable_shared_from_this<Receiver> {
public:
    explicit Receiver(KcpNetServer& server)
        : _server(server), _lifeline(server._lifeline), _socket(server._udpServer) {}

    void ReceiveNext() {
        try {
            _socket->ReceiveAsync(
                _datagram, [self = shared_from_this()](std::exception_ptr failure,
                                                       const UdpServer::ReceiveResult& result) {
                    // A failed or empty receive is skipped and the loop goes on. The next receive
                    // is asked for only after Route returns, as it overwrites `_datagram`.
                    if (!failure && result.Size > 0) {
                        self->Route(result);
                    }
                    self->ReceiveNext();
                });
        } catch (const ObjectDisposedException&) {
            // The server has stopped.
        }
    }

private:
    void Route(const UdpServer::ReceiveResult& result) {
        try {
            // The receiver may outlive the server, so it touches `_server` only inside Use.
            _lifeline->Use([&] {
                if (const auto connection =
                        _server.GetOrAddConnection(*_socket, result.RemoteEndPoint)) {
                    connection->Receive(ByteSpan(_datagram).first(result.Size));
                }
            });
        } catch (...) {
            // It costs this datagram only.
        }
    }

    KcpNetServer& _server;
    const std::shared_ptr<Lifeline> _lifeline;
    const std::shared_ptr<UdpServer> _socket;
    std::array<std::uint8_t, KcpChannel::MTU> _datagram;
};

KcpNetServer::~KcpNetServer() {
    // Cut before Stop takes the server apart, because the receiver and the connections reach it
    // through the lifeline.
    _lifeline->Cut();
    Stop();
}

std::optional<IPEndPoint> KcpNetServer::GetLocalEndPoint() const {
    const std::lock_guard lock(_lock);
    return _udpServer ? _udpServer->GetLocalEndPoint() : std::nullopt;
}

void KcpNetServer::Start(const std::string& host, int port) {
    const std::lock_guard lock(_lock);
    if (_udpServer) {
        return;
    }
    auto socket = std::make_shared<UdpServer>(_thread.GetLoop());
    // Bind may throw. Nothing has been counted or stored by then, so a later Start can try again.
    socket->Bind(host, port);
    KcpEventQueueManager::Instance().Run(false);
    _udpServer = std::move(socket);
    // The receiver copies `_udpServer`, so this follows the assignment. From here on the pending
    // receive's callback is what keeps the receiver alive.
    std::make_shared<Receiver>(*this)->ReceiveNext();
}

void KcpNetServer::Stop() {
    std::unique_lock lock(_lock);
    const auto socket = std::exchange(_udpServer, nullptr);
    // Moved out so that the connections can be disconnected without the lock, which their Release
    // takes again in Forget.
    const auto connections = std::exchange(_connections, {});
    lock.unlock();
    // A second Stop ends here, so that one Run of the shared queues is answered only once.
    if (!socket) {
        return;
    }

    for (const auto& [peer, connection] : connections) {
        RunLogged([&] { connection->Disconnect(); });
    }
    KcpEventQueueManager& queues = KcpEventQueueManager::Instance();
    // The farewells leave before the socket is closed.
    queues.Drain();
    socket->Dispose();
    queues.Stop();
}

std::shared_ptr<KcpNetServer::KcpNetConnection> KcpNetServer::GetOrAddConnection(
    const UdpServer& socket, const IPEndPoint& peer) {
    const std::lock_guard lock(_lock);
    // A datagram from a socket that Stop has taken away makes no connection, even when the server
    // has since restarted on another.
    if (_udpServer.get() != &socket) {
        return nullptr;
    }
    if (const auto found = _connections.find(peer); found != _connections.end()) {
        return found->second;
    }
    const auto connection = std::make_shared<KcpNetConnection>(*this, peer);
    // Stored only after Start succeeds. If it throws, the map has no entry, and the peer's next
    // datagram tries again.
    connection->Start(_udpServer);
    return _connections[peer] = connection;
}

void KcpNetServer::Forget(const KcpNetConnection& connection) {
    const std::lock_guard lock(_lock);
    // After a restart the end point may belong to a newer connection.
    const auto found = _connections.find(*connection.GetRemoteEndPoint());
    // Nothing is found for a connection that Stop ends, since it has already taken the map's
    // contents.
    if (found != _connections.end() && found->second.get() == &connection) {
        _connections.erase(found);
    }
}

} // namespace Wallkeep::Network
