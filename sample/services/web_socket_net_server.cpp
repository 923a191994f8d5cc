/*
 * Adapts a web server's WebSocket connections to the transport interfaces. Start hooks Add and
 * Remove to a new web server; Add wraps each peer in a Connection and announces it, and Remove
 * finds that wrapper again by its peer and retires it. The lock guards the map alone and is never
 * held while the connection events run.
 */
#include "sample/services/web_socket_net_server.h"

#include "network/web_server/web_server.h"

namespace Wallkeep::Sample {

using Network::IPEndPoint;

// Shares ownership of its peer and passes each call on to it.
class WebSocketNetServer::Connection final : public Network::INetConnection {
public:
    explicit Connection(Peer peer) : _peer(std::move(peer)) {}

    bool IsConnected() const override { return _peer->IsConnected(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const override {
        return _peer->GetRemoteEndPoint();
    }
    std::optional<IPEndPoint> GetLocalEndPoint() const override {
        return _peer->GetLocalEndPoint();
    }
    void Disconnect() override { _peer->Disconnect(); }
    bool Send(ByteSpan buffer) override { return _peer->Send(buffer); }

private:
    const Peer _peer;
};

WebSocketNetServer::WebSocketNetServer(Network::WebServerLimits limits) : _limits(limits) {}

WebSocketNetServer::~WebSocketNetServer() = default;

std::optional<IPEndPoint> WebSocketNetServer::GetLocalEndPoint() const {
    // Start gives the web server a single address, so the first end point is the one.
    return _server ? std::optional(_server->GetLocalEndPoints().at(0)) : std::nullopt;
}

void WebSocketNetServer::Start(const std::string& host, int port) {
    if (_server) {
        return;
    }
    // A web server starts only once, so each start has a new one.
    auto server = std::make_unique<Network::WebServer>(_limits);
    server->OnAddWebSocketConnection += Bind<&WebSocketNetServer::Add>(this);
    server->OnRemoveWebSocketConnection += Bind<&WebSocketNetServer::Remove>(this);
    server->Start({IPEndPoint{Network::IPAddress::Parse(host), port}.ToString()});
    // Kept only once it has started: if Start throws, this stays empty and a later call can try
    // again.
    _server = std::move(server);
}

void WebSocketNetServer::Stop() {
    // Taking the server out first leaves the member empty, so a second Stop does nothing and Start
    // can make another.
    if (const auto server = std::move(_server)) {
        server->Stop();
    }
}

void WebSocketNetServer::Add(Network::WebServer&, const Peer& peer) {
    const auto connection = std::make_shared<Connection>(peer);
    // The wrapper owns the peer, and the peer holds this handler, so a shared pointer here would
    // keep both alive in a cycle.
    peer->OnReceiveBinary += [weak = std::weak_ptr(connection)](auto&, ByteSpan bytes) {
        if (const auto receiver = weak.lock()) {
            receiver->OnReceive(*receiver, bytes);
        }
    };
    // A transport's connection carries byte runs only: a text has no place in it.
    peer->OnReceiveText +=
        [](Network::IWebSocketConnection& sender, std::string_view) { sender.Disconnect(); };
    {
        const std::lock_guard lock(_lock);
        _connections.emplace(peer, connection);
    }
    OnAddConnection(*this, connection);
}

void WebSocketNetServer::Remove(Network::WebServer&, const Peer& peer) {
    std::unique_lock lock(_lock);
    // The peer must have passed through Add, since an empty node has no mapped value. This copy
    // keeps the wrapper alive through both events below.
    const auto connection = _connections.extract(peer).mapped();
    lock.unlock();
    connection->OnDisconnected(*connection);
    OnRemoveConnection(*this, connection);
}

} // namespace Wallkeep::Sample
