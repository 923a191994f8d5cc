#pragma once

#include <memory>
#include <mutex>

#include "network/services/net_client_service.h"

namespace Wallkeep::Network {

class INetClient;

/// A service over a transport that connects to a host and a port. The URL must give the port.
class SocketClientService : public NetClientService {
public:
    bool IsConnected() const final;
    void Dispose() final;

protected:
    SocketClientService(bool isEncrypt, std::shared_ptr<INetClient> client);

private:
    void DoConnect(const std::string& url) final;
    void DoDisconnect() final;
    bool DoSend(ByteSpan buffer) final;

    void ClientConnected(INetClient&) { NotifyConnected(); }
    void ClientDisconnected(INetClient&) { NotifyDisconnected(); }
    void ClientConnectFail(INetClient&) { NotifyConnectFail(); }
    void ClientReceive(INetClient&, ByteSpan bytes) { HandlePackage(bytes); }

    /// Null once disposed. A sender's copy keeps the client alive through a concurrent `Dispose`.
    std::shared_ptr<INetClient> GetClient() const;

    mutable std::mutex _lock;
    std::shared_ptr<INetClient> _client;
};

class TcpNetClientService final : public SocketClientService {
public:
    explicit TcpNetClientService(bool isEncrypt);
};

class KcpNetClientService final : public SocketClientService {
public:
    explicit KcpNetClientService(bool isEncrypt);
};

} // namespace Wallkeep::Network
