#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "network/sockets/io_thread.h"
#include "network/sockets/tcp_socket.h"
#include "network/transport/lifeline.h"
#include "network/transport/net_server.h"

namespace Wallkeep::Network {

/// The TCP transport's server. A connection that ends raises its `OnDisconnected`, and then the
/// server's `OnRemoveConnection`.
class TcpNetServer final : public INetServer {
public:
    ~TcpNetServer() override;

    std::optional<IPEndPoint> GetLocalEndPoint() const override;
    void Start(const std::string& host, int port) override;
    void Stop() override;

private:
    class TcpNetConnection;

    void Accept(std::unique_ptr<TcpSocket> socket);
    void Forget(const std::shared_ptr<TcpNetConnection>& connection);

    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    IoThread _thread;

    mutable std::mutex _lock;
    std::unique_ptr<TcpListener> _listener;
    std::set<std::shared_ptr<TcpNetConnection>> _connections;
};

} // namespace Wallkeep::Network
