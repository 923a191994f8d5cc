#pragma once

#include "network/sockets/io_thread.h"
#include "network/transport/net_client_base.h"

namespace Wallkeep::Network {

class IKcpEventQueue;

/// The KCP transport's client. One thread reads the socket; an event queue of its own does the rest
/// and raises the events. A bad frame disconnects it.
class KcpNetClient final : public NetClientBase {
public:
    /// In milliseconds.
    static constexpr int ConnectTimeout = 3000;

    KcpNetClient();
    ~KcpNetClient() override;

    void Connect(const std::string& host, int port) override;

private:
    class KcpAttempt;

    std::shared_ptr<Attempt> CreateAttempt() override;

    IoThread _thread;
    std::shared_ptr<IKcpEventQueue> _kcpEventQueue;
};

} // namespace Wallkeep::Network
