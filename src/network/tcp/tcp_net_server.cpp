#include "network/tcp/tcp_net_server.h"

#include "base/finally.h"
#include "common/core/run_logged.h"
#include "network/tcp/tcp_net_protocol.h"
#include "network/transport/link.h"

namespace Wallkeep::Network {

class TcpNetServer::TcpNetConnection final : public INetConnection, public Link {
public:
    TcpNetConnection(TcpNetServer& server, std::unique_ptr<TcpSocket> socket)
        : Link(server._lifeline),
          _server(server),
          _remoteEndPoint(socket->GetRemoteEndPoint()),
          _localEndPoint(socket->GetLocalEndPoint()),
          _protocol(std::make_shared<TcpNetProtocol>(std::move(socket))) {}

    bool IsConnected() const override { return IsOpen(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const override { return _remoteEndPoint; }
    std::optional<IPEndPoint> GetLocalEndPoint() const override { return _localEndPoint; }

    /// Nothing is delivered before this returns. It reads even when a handler throws, or the
    /// connection would never notice its end.
    void Start() {
        MarkOpen();
        _protocol->Start(
            {WhileLive([this](ByteSpan body) { Raise([&] { OnReceive(*this, body); }); }),
             WhileLive([this] { Disconnect(); })});
        Raise([this] { _server.OnAddConnection(_server, GetShared()); });
    }

    bool Send(ByteSpan buffer) override { return _protocol->SendBuffer(buffer); }

    void Disconnect() override {
        const bool wasLive = MarkClosed() != LinkState::Closed;
        // Every caller closes the socket: the first may be slower than a server that is stopping.
        _protocol->Close();
        if (!wasLive) {
            return;
        }
        const auto self = GetShared();
        UseOwner([&] { _server.Forget(self); });
        RaiseLast([this] {
            const auto remove = [this] { _server.OnRemoveConnection(_server, GetShared()); };
            // The first event's handler may destroy the server.
            TryFinally([this] { OnDisconnected(*this); }, [&] { UseOwner(remove); });
        });
    }

private:
    void Execute(Step step) override { _protocol->GetSocket().GetLoop().Post(std::move(step)); }

    std::shared_ptr<TcpNetConnection> GetShared() {
        return std::static_pointer_cast<TcpNetConnection>(shared_from_this());
    }

    TcpNetServer& _server;
    const std::optional<IPEndPoint> _remoteEndPoint;
    const std::optional<IPEndPoint> _localEndPoint;
    const std::shared_ptr<TcpNetProtocol> _protocol;
};

TcpNetServer::~TcpNetServer() {
    _lifeline->Cut();
    Stop();
}

std::optional<IPEndPoint> TcpNetServer::GetLocalEndPoint() const {
    const std::lock_guard lock(_lock);
    return _listener ? std::optional(_listener->GetLocalEndPoint()) : std::nullopt;
}

void TcpNetServer::Start(const std::string& host, int port) {
    const std::lock_guard lock(_lock);
    if (!_listener) {
        _listener = std::make_unique<TcpListener>(
            _thread.GetLoop(), IPEndPoint{IPAddress::Parse(host), port},
            [this](std::unique_ptr<TcpSocket> socket) { Accept(std::move(socket)); });
    }
}

void TcpNetServer::Stop() {
    std::unique_lock lock(_lock);
    auto listener = std::move(_listener);
    lock.unlock();
    listener.reset();

    lock.lock();
    const auto connections = _connections;
    lock.unlock();

    for (const auto& connection : connections) {
        RunLogged([&] { connection->Disconnect(); });
    }
    _thread.GetLoop()->WaitForPosted();
}

void TcpNetServer::Accept(std::unique_ptr<TcpSocket> socket) {
    std::unique_lock lock(_lock);
    if (_connections.size() >= _maxConnections) {
        // The socket closes as it goes.
        return;
    }
    const auto connection = std::make_shared<TcpNetConnection>(*this, std::move(socket));
    _connections.insert(connection);
    lock.unlock();
    connection->Start();
}

void TcpNetServer::Forget(const std::shared_ptr<TcpNetConnection>& connection) {
    const std::lock_guard lock(_lock);
    _connections.erase(connection);
}

} // namespace Wallkeep::Network
