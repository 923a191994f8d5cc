#pragma once

#include <memory>
#include <mutex>

#include "base/concurrent_event.h"
#include "network/services/net_client_service.h"

namespace Wallkeep::Network {

class INetClient;
class IWsNetClient;

/// A service that owns a transport's client and reports its events.
template <class Client>
class TransportService : public NetClientService {
public:
    bool IsConnected() const final;
    void Dispose() final;

protected:
    /// `onPackage` is the client's event that brings the bytes of one package.
    TransportService(bool isEncrypt, std::shared_ptr<Client> client,
                     ConcurrentEvent<Client&, ByteSpan> Client::*onPackage);

private:
    void DoConnect(const std::string& url) final;
    void DoDisconnect() final;
    bool DoSend(ByteSpan buffer) final;

    /// Null once disposed. A sender's copy keeps the client alive through a concurrent `Dispose`.
    std::shared_ptr<Client> GetClient() const;

    mutable std::mutex _lock;
    std::shared_ptr<Client> _client;
};

extern template class TransportService<INetClient>;
extern template class TransportService<IWsNetClient>;

/// The URL must give the port.
class TcpNetClientService final : public TransportService<INetClient> {
public:
    explicit TcpNetClientService(bool isEncrypt);
};

/// The URL must give the port.
class KcpNetClientService final : public TransportService<INetClient> {
public:
    explicit KcpNetClientService(bool isEncrypt);
};

/// Each package is one binary message. Text messages are ignored.
class WsNetClientService final : public TransportService<IWsNetClient> {
public:
    explicit WsNetClientService(bool isEncrypt);
};

} // namespace Wallkeep::Network
