#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "network/sockets/io_thread.h"
#include "network/transport/lifeline.h"
#include "network/transport/net_server.h"

namespace Wallkeep::Network {

class UdpServer;

/// The KCP transport's server, for IPv4. Its events come on the event queue that all servers share.
///
/// The first datagram from an end point makes a connection, which is announced only when it asks to
/// connect, and ends unannounced 5 s after that datagram if it has not. One that ends raises
/// `OnRemoveConnection` in any case, and then, if it was announced, its `OnDisconnected`. A bad
/// frame is logged and ends nothing. Since anyone can send in another's name, an end point is sent
/// at most three times what came from it until it acknowledges what it was sent.
///
/// It needs the installed timer factory's system timers, and the 5 s are ticked through the
/// message looper. An application drains the looper in its frame step; a host without one drains
/// it on a thread of its own, with `MessageLooper::Instance().Run()` until `Exit`, as
/// `wallkeep serve` does.
class KcpNetServer final : public INetServer {
public:
    ~KcpNetServer() override;

    std::optional<IPEndPoint> GetLocalEndPoint() const override;
    void Start(const std::string& host, int port) override;
    void Stop() override;

private:
    class KcpNetConnection;
    class Receiver;

    /// Null when the server no longer listens on `socket`.
    std::shared_ptr<KcpNetConnection> GetOrAddConnection(const UdpServer& socket,
                                                         const IPEndPoint& peer);
    void Forget(const KcpNetConnection& connection);

    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    IoThread _thread;

    mutable std::mutex _lock;
    std::shared_ptr<UdpServer> _udpServer;
    std::map<IPEndPoint, std::shared_ptr<KcpNetConnection>> _connections;
};

} // namespace Wallkeep::Network
