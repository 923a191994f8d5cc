#include "network/transport/net_client_base.h"

#include "network/sockets/dns_cache.h"

namespace Wallkeep::Network {

std::optional<IPEndPoint> NetClientBase::GetRemoteEndPoint() const {
    const auto attempt = GetAttempt();
    return attempt ? attempt->GetRemoteEndPoint() : std::nullopt;
}

std::optional<IPEndPoint> NetClientBase::GetLocalEndPoint() const {
    const auto attempt = GetAttempt();
    return attempt ? attempt->GetLocalEndPoint() : std::nullopt;
}

void NetClientBase::Connect(const std::string& host, int port) {
    std::unique_lock lock(_lock);
    if (_attempt && !_attempt->IsClosed()) {
        return;
    }
    const auto attempt = _attempt = CreateAttempt();
    lock.unlock();
    attempt->Begin(host, port);
}

void NetClientBase::Disconnect() {
    if (const auto attempt = GetAttempt()) {
        attempt->Disconnect();
    }
}

bool NetClientBase::Send(ByteSpan buffer) {
    const auto attempt = GetAttempt();
    return attempt && attempt->IsOpen() && attempt->Send(buffer);
}

LinkState NetClientBase::GetState() const {
    const std::lock_guard lock(_lock);
    return _attempt ? _attempt->GetState() : LinkState::Closed;
}

void NetClientBase::DisconnectSilently() {
    _lifeline->Cut();
    Disconnect();
}

std::shared_ptr<NetClientBase::Attempt> NetClientBase::GetAttempt() const {
    const std::lock_guard lock(_lock);
    return _attempt;
}

std::optional<IPEndPoint> NetClientBase::Attempt::GetRemoteEndPoint() const {
    const std::lock_guard lock(_endPointLock);
    return _remoteEndPoint;
}

std::optional<IPEndPoint> NetClientBase::Attempt::GetLocalEndPoint() const {
    const std::lock_guard lock(_endPointLock);
    return _localEndPoint;
}

void NetClientBase::Attempt::Resolve(const std::string& host,
                                     std::function<void(const IPAddresses&, bool)> completed) {
    if (const auto cached = DnsCache::TryGetHostAddresses(host)) {
        Post([completed, cached] { completed(*cached, true); });
        return;
    }
    ResolveHostAsync(host, WhileLive([this, host, completed](const IPAddresses& addresses) {
                         Post([host, completed, addresses] {
                             if (!addresses.empty()) {
                                 DnsCache::SetHostAddresses(host, addresses);
                             }
                             completed(addresses, false);
                         });
                     }));
}

void NetClientBase::Attempt::SetEndPoints(std::optional<IPEndPoint> remote,
                                          std::optional<IPEndPoint> local) {
    const std::lock_guard lock(_endPointLock);
    _remoteEndPoint = remote;
    _localEndPoint = local;
}

void NetClientBase::Attempt::RaiseConnected() {
    Raise([this] { _client.OnConnected(_client); });
}

void NetClientBase::Attempt::RaiseConnectFail() {
    Raise([this] { _client.OnConnectFail(_client); });
}

void NetClientBase::Attempt::RaiseReceive(ByteSpan bytes) {
    Raise([&] { _client.OnReceive(_client, bytes); });
}

void NetClientBase::Attempt::RaiseDisconnected() {
    RaiseLast([this] { _client.OnDisconnected(_client); });
}

} // namespace Wallkeep::Network
