/*
 * Runs each connection as one `Attempt`, which goes from the host look-up through the TCP
 * connection, TLS for "wss" and the WebSocket handshake to its last event. Each completion made by
 * `Then` either runs the next step or passes the failure to `Fail`. The client keeps the latest
 * attempt under `_lock`, but begins it, sends through it and disconnects it with the lock
 * released. A closed attempt is not reused: the next `Connect` puts a new one in its place.
 */
#include "network/ws/ws_net_client.h"

#include "base/exception.h"
#include "base/format.h"
#include "common/core/run_logged.h"
#include "network/sockets/dns_cache.h"
#include "network/sockets/tcp_socket.h"
#include "network/sockets/url.h"
#include "network/transport/link.h"
#include "network/ws/web_socket.h"

namespace Wallkeep::Network {

namespace {

constexpr int PlainPort = 80;
constexpr int SecurePort = 443;

} // namespace

/// One `Connect`, from its start to its `OnDisconnected`.
class WsNetClient::Attempt final : public Link {
public:
    Attempt(WsNetClient& client, Url url)
        : Link(client._lifeline),
          _client(client),
          _url(std::move(url)),
          _webSocket(std::make_unique<TcpSocket>(client._thread.GetLoop()),
                     client._receiveBufferSize) {}

    void Begin() {
        // An exception thrown while starting becomes a connect failure here, and does not reach
        // the caller of `Connect`.
        RunConnectStep([this] {
            StartTimer({TimerType::Generic, "WsNetClient.ConnectTimer", ConnectTimeout}, [this] {
                Fail(std::make_exception_ptr(TimeoutException("The server did not answer.")));
            });
            ResolveHostAsync(
                _url.Host, WhileLive([this](const IPAddresses& addresses) {
                    // The addresses are captured by value, because the posted step may run after
                    // this callback has returned.
                    Post([this, addresses] { RunConnectStep([&] { ConnectSocket(addresses); }); });
                }));
        });
    }

    bool Send(WebSocketMessageType type, ByteSpan message) {
        // While connecting this is false, so nothing is queued on the WebSocket before its
        // handshake is done.
        return IsOpen() && _webSocket.Send(type, message);
    }

    void Disconnect() {
        // Marking the link closed first makes `Send` refuse new messages during the drain. Of
        // several calls, only the one that finds the link not yet closed raises `OnDisconnected`.
        const bool wasLive = MarkClosed() != LinkState::Closed;
        _webSocket.Close();
        _webSocket.WaitForDrain();
        if (wasLive) {
            RaiseLast([this] { _client.OnDisconnected(_client); });
        }
    }

private:
    void Execute(Step step) override { _socket->GetLoop().Post(std::move(step)); }

    bool IsSecure() const { return _url.Scheme == "wss"; }

    int GetPort() const {
        const int defaultPort = IsSecure() ? SecurePort : PlainPort;
        // "wss" without a port gives 443 and "ws" without one 80, while an explicit 8080 is kept
        // for either.
        return _url.Port == Url::NoPort ? defaultPort : _url.Port;
    }

    void RunConnectStep(FunctionRef<void()> step) {
        try {
            step();
        } catch (...) {
            Post([this, failure = std::current_exception()] { Fail(failure); });
        }
    }

    /// The completion of one step of connecting. It holds the socket, as each must.
    WebSocket::Completed Then(void (Attempt::*next)()) {
        return WhileLive([this, next, socket = _socket](const std::exception_ptr& failure) {
            if (failure) {
                Fail(failure);
            } else {
                RunConnectStep([&] { (this->*next)(); });
            }
        });
    }

    void ConnectSocket(const IPAddresses& addresses) {
        // The socket reports only success or not, so the exception that `Then` expects is made
        // here, where the authority is at hand.
        const auto unreachable = std::make_exception_ptr(
            IOException(Format("Cannot connect to {0}.", _url.GetAuthority())));
        const auto next = Then(IsSecure() ? &Attempt::StartTls : &Attempt::Handshake);
        _socket->ConnectAsync(addresses, GetPort(), [next, unreachable](bool succeeded) {
            next(succeeded ? nullptr : unreachable);
        });
    }

    void StartTls() { _socket->StartTlsAsync(_url.Host, Then(&Attempt::Handshake)); }

    void Handshake() {
        _webSocket.HandshakeAsync(_url.GetAuthority(), _url.PathAndQuery, Then(&Attempt::Open));
    }

    void Open() {
        // Left running, the connect timer would later call `Fail` on a connection that is already
        // open.
        StopTimer();
        _webSocket.Start({WhileLive([this](auto type, ByteSpan bytes) { Receive(type, bytes); }),
                          WhileLive([this] { Disconnect(); })});
        // False if the attempt was closed in the meantime, and then `OnConnected` is not raised.
        // Reading has begun by now, but messages arrive on this same thread, so none comes before
        // `OnConnected`.
        if (MarkOpen()) {
            RaiseLogged([this] { _client.OnConnected(_client); });
        }
    }

    void Receive(WebSocketMessageType type, ByteSpan bytes) {
        RaiseLogged([&] {
            if (type == WebSocketMessageType::Text) {
                _client.OnReceiveText(_client, AsText(bytes));
            } else {
                _client.OnReceiveBinary(_client, bytes);
            }
        });
    }

    void Fail(const std::exception_ptr& failure) {
        // Raised before `Disconnect` closes the link, so a failed attempt reports `OnConnectFail`
        // first and `OnDisconnected` after it.
        RaiseLogged([&] { _client.OnConnectFail(_client, failure); });
        Disconnect();
    }

    void RaiseLogged(FunctionRef<void()> raise) {
        // An exception from a handler stops here. If it went on into the WebSocket's receiver, it
        // would end the reading, and with it the connection.
        RunLogged([&] { Raise(raise); });
    }

    WsNetClient& _client;
    const Url _url;
    WebSocket _webSocket;
    const std::shared_ptr<TcpSocket> _socket = _webSocket.GetSocket();
};

WsNetClient::WsNetClient(int receiveBufferSize) : _receiveBufferSize(receiveBufferSize) {
    // Beast's message limit is set to one byte less than this size. So 2 admits messages of one
    // byte, while 1 would give a limit of zero, which Beast takes as no limit.
    if (receiveBufferSize < 2) {
        throw ArgumentOutOfRangeException("The receive buffer has no room for a message.");
    }
}

WsNetClient::~WsNetClient() {
    // Comes before `Disconnect`, because attempts refer to this client by plain reference and
    // share the lifeline with it.
    _lifeline->Cut();
    Disconnect();
}

bool WsNetClient::IsConnected() const {
    const auto attempt = GetAttempt();
    return attempt && attempt->IsOpen();
}

void WsNetClient::Connect(const std::string& url) {
    std::unique_lock lock(_lock);
    // The lock covers both this check and the replacement below, so two threads cannot each start
    // an attempt.
    if (_attempt && !_attempt->IsClosed()) {
        return;
    }
    // Parsed before `_attempt` is assigned, so a URL that throws leaves the previous attempt in
    // place.
    Url parsed = Url::Parse(url);
    if (parsed.Scheme != "ws" && parsed.Scheme != "wss") {
        throw ArgumentException(Format("\"{0}\" is not a WebSocket scheme.", parsed.Scheme));
    }
    const auto attempt = _attempt = std::make_shared<Attempt>(*this, std::move(parsed));
    lock.unlock();
    attempt->Begin();
}

void WsNetClient::Disconnect() {
    if (const auto attempt = GetAttempt()) {
        // Called without the lock, since it may wait for the drain and raise handlers, which may
        // themselves call this client.
        attempt->Disconnect();
    }
}

bool WsNetClient::Send(std::string_view text) {
    const auto attempt = GetAttempt();
    return attempt && attempt->Send(WebSocketMessageType::Text, AsBytes(text));
}

bool WsNetClient::Send(ByteSpan binary) {
    const auto attempt = GetAttempt();
    return attempt && attempt->Send(WebSocketMessageType::Binary, binary);
}

std::shared_ptr<WsNetClient::Attempt> WsNetClient::GetAttempt() const {
    const std::lock_guard lock(_lock);
    // The copy keeps the attempt alive for the caller even if `Connect` replaces it meanwhile.
    return _attempt;
}

} // namespace Wallkeep::Network
