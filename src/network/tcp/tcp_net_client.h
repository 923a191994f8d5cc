#pragma once

#include "network/sockets/io_thread.h"
#include "network/transport/net_client_base.h"

namespace Wallkeep::Network {

/// The TCP transport's client. It logs nothing: every failure is an event.
class TcpNetClient final : public NetClientBase {
public:
    // In milliseconds.
    static constexpr int ConnectTimeout = 5000;
    static constexpr int CheckDisconnectedDelay = 1000;

    ~TcpNetClient() override { DisconnectSilently(); }

private:
    class TcpAttempt;

    std::shared_ptr<Attempt> CreateAttempt() override;

    IoThread _thread;
};

} // namespace Wallkeep::Network
