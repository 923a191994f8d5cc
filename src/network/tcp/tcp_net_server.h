#pragma once

#include <cstddef>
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
///
/// It holds at most `maxConnections` at once, so that a flood at its port leaves descriptors to
/// the rest of the process: one beyond is closed as soon as it is accepted, without an event.
class TcpNetServer final : public INetServer {
public:
    static constexpr std::size_t DefaultMaxConnections = 256;

    explicit TcpNetServer(std::size_t maxConnections = DefaultMaxConnections)
        : _maxConnections(maxConnections) {}
    ~TcpNetServer() override;

    std::optional<IPEndPoint> GetLocalEndPoint() const override;
    void Start(const std::string& host, int port) override;
    void Stop() override;

private:
    class TcpNetConnection;

    void Accept(std::unique_ptr<TcpSocket> socket);
    void Forget(const std::shared_ptr<TcpNetConnection>& connection);

    const std::size_t _maxConnections;
    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    IoThread _thread;

    mutable std::mutex _lock;
    std::unique_ptr<TcpListener> _listener;
    std::set<std::shared_ptr<TcpNetConnection>> _connections;
};

} // namespace Wallkeep::Network
