/*
 * Adapts a host-and-port client to the service interface: calls from the base class go down to the
 * client, and the client's four events come back up through the handlers bound in the constructor.
 * Connecting, sending and disconnecting each take a reference through `GetClient` and use it
 * outside the lock, so after `Dispose` they find null and do nothing.
 */
#include "network/services/socket_client_service.h"

#include "network/sockets/url.h"
#include "network/transport/net_factory.h"

namespace Wallkeep::Network {

SocketClientService::SocketClientService(bool isEncrypt, std::shared_ptr<INetClient> client)
    : NetClientService(isEncrypt), _client(std::move(client)) {
    // `_client` is dereferenced unchecked, so the constructor must be given a client.
    _client->OnConnected += Bind<&SocketClientService::ClientConnected>(this);
    _client->OnDisconnected += Bind<&SocketClientService::ClientDisconnected>(this);
    _client->OnConnectFail += Bind<&SocketClientService::ClientConnectFail>(this);
    _client->OnReceive += Bind<&SocketClientService::ClientReceive>(this);
}

bool SocketClientService::IsConnected() const {
    const auto client = GetClient();
    return client && client->IsConnected();
}

void SocketClientService::Dispose() {
    // Disconnecting comes first because it finds the client through `GetClient`, which takes the
    // same lock and so must not be called with it held.
    DoDisconnect();
    // The client goes after the lock is released, and takes the subscriptions with it.
    std::shared_ptr<INetClient> client;
    const std::lock_guard lock(_lock);
    client.swap(_client);
}

void SocketClientService::DoConnect(const std::string& url) {
    if (const auto client = GetClient()) {
        const Url parsed = Url::Parse(url);
        client->Connect(parsed.Host, parsed.Port);
    }
}

void SocketClientService::DoDisconnect() {
    if (const auto client = GetClient()) {
        client->Disconnect();
    }
}

bool SocketClientService::DoSend(ByteSpan buffer) {
    const auto client = GetClient();
    return client && client->Send(buffer);
}

std::shared_ptr<INetClient> SocketClientService::GetClient() const {
    const std::lock_guard lock(_lock);
    return _client;
}

TcpNetClientService::TcpNetClientService(bool isEncrypt)
    : SocketClientService(isEncrypt, TcpNetFactory().CreateNetClient()) {}

KcpNetClientService::KcpNetClientService(bool isEncrypt)
    : SocketClientService(isEncrypt, KcpNetFactory().CreateNetClient()) {}

} // namespace Wallkeep::Network
