#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "network/transport/net_server.h"
#include "network/web_server/web_server.h"

namespace Wallkeep::Network {
class IWebSocketConnection;
} // namespace Wallkeep::Network

namespace Wallkeep::Sample {

/// A web server of its own in the shape of a transport's server, so that one game server can speak
/// TCP, KCP and WebSocket. A byte run is a binary message, and a text message ends its
/// connection. One thread starts and stops it.
class WebSocketNetServer final : public Network::INetServer {
public:
    explicit WebSocketNetServer(Network::WebServerLimits limits = {});
    ~WebSocketNetServer() override;

    std::optional<Network::IPEndPoint> GetLocalEndPoint() const override;
    void Start(const std::string& host, int port) override;
    void Stop() override;

private:
    class Connection;
    using Peer = std::shared_ptr<Network::IWebSocketConnection>;

    void Add(Network::WebServer&, const Peer& peer);
    void Remove(Network::WebServer&, const Peer& peer);

    const Network::WebServerLimits _limits;
    std::mutex _lock;
    std::map<Peer, std::shared_ptr<Connection>> _connections;
    /// Last, because its thread uses the rest.
    std::unique_ptr<Network::WebServer> _server;
};

} // namespace Wallkeep::Sample
