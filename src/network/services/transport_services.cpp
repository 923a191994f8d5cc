/*
 * Implements one service template over two kinds of client. It passes calls down to the client and
 * turns the client's events into the base class's notifications. What differs between the clients
 * stays outside the shared methods, in the overloads of `ConnectClient` and the `onPackage` member
 * pointer. The client is fetched under `_lock` but used without it, so a call in progress holds
 * its own reference while `Dispose` drops the service's.
 */
#include "network/services/transport_services.h"

#include "network/sockets/url.h"
#include "network/transport/net_factory.h"
#include "network/ws/ws_net_client.h"

namespace Wallkeep::Network {

namespace {

void ConnectClient(INetClient& client, const std::string& url) {
    const Url parsed = Url::Parse(url);
    client.Connect(parsed.Host, parsed.Port);
}

// A WebSocket client gets the URL whole, since the handshake also needs the scheme and the path;
// the overload above passes on only the host and the port.
void ConnectClient(IWsNetClient& client, const std::string& url) {
    client.Connect(url);
}

} // namespace

template <class Client>
TransportService<Client>::TransportService(bool isEncrypt, std::shared_ptr<Client> client,
                                           ConcurrentEvent<Client&, ByteSpan> Client::*onPackage)
    : NetClientService(isEncrypt), _client(std::move(client)) {
    _client->OnConnected += [this](Client&) { NotifyConnected(); };
    _client->OnDisconnected += [this](Client&) { NotifyDisconnected(); };
    // The parameter pack takes whatever else a client's event passes, so that one handler fits
    // both clients.
    _client->OnConnectFail += [this](Client&, const auto&...) { NotifyConnectFail(); };
    (*_client).*onPackage += [this](Client&, ByteSpan bytes) { HandlePackage(bytes); };
}

template <class Client>
bool TransportService<Client>::IsConnected() const {
    const auto client = GetClient();
    return client && client->IsConnected();
}

template <class Client>
void TransportService<Client>::Dispose() {
    // Takes the lock itself, so it must run before the lock is taken below.
    DoDisconnect();
    // The client goes after the lock is released, and takes the subscriptions with it.
    std::shared_ptr<Client> client;
    const std::lock_guard lock(_lock);
    client.swap(_client);
}

template <class Client>
void TransportService<Client>::DoConnect(const std::string& url) {
    if (const auto client = GetClient()) {
        ConnectClient(*client, url);
    }
}

template <class Client>
void TransportService<Client>::DoDisconnect() {
    if (const auto client = GetClient()) {
        client->Disconnect();
    }
}

template <class Client>
bool TransportService<Client>::DoSend(ByteSpan buffer) {
    const auto client = GetClient();
    return client && client->Send(buffer);
}

template <class Client>
std::shared_ptr<Client> TransportService<Client>::GetClient() const {
    const std::lock_guard lock(_lock);
    return _client;
}

// The template's bodies are visible only here, and the header declares these two instantiations as
// extern, so another client type needs a line in both places to link.
template class TransportService<INetClient>;
template class TransportService<IWsNetClient>;

TcpNetClientService::TcpNetClientService(bool isEncrypt)
    : TransportService(isEncrypt, TcpNetFactory().CreateNetClient(), &INetClient::OnReceive) {}

KcpNetClientService::KcpNetClientService(bool isEncrypt)
    : TransportService(isEncrypt, KcpNetFactory().CreateNetClient(), &INetClient::OnReceive) {}

WsNetClientService::WsNetClientService(bool isEncrypt)
    : TransportService(isEncrypt,
                       std::make_shared<WsNetClient>(WsNetClient::DefaultReceiveBufferSize),
                       &IWsNetClient::OnReceiveBinary) {}

} // namespace Wallkeep::Network
