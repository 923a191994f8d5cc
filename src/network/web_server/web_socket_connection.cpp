#include "network/web_server/web_socket_connection.h"

#include "base/finally.h"
#include "common/core/logger.h"
#include "network/sockets/tcp_socket.h"
#include "network/web_server/web_server.h"

namespace Wallkeep::Network {

WebSocketConnection::WebSocketConnection(WebServer& server, std::unique_ptr<TcpSocket> socket,
                                         HttpRequest request)
    : Link(server._lifeline),
      _server(server),
      _request(std::move(request)),
      _webSocket(std::move(socket), WebServer::MaxWebSocketReceiveBufferSize) {}

void WebSocketConnection::Accept() {
    const auto finish = [this](const std::exception_ptr& failure) {
        try {
            failure ? std::rethrow_exception(failure) : Open();
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
            Disconnect();
        }
    };
    _webSocket.AcceptAsync(_request, WhileLive(finish));
}

void WebSocketConnection::Disconnect() {
    // The server's may be the last reference.
    const auto self = GetShared();
    const LinkState before = MarkClosed();
    // Every caller closes the socket: the first may be slower than a server that is stopping.
    _webSocket.Close();
    _webSocket.WaitForDrain();
    UseOwner([&] { _server.Forget(self); });
    if (before == LinkState::Open) {
        RaiseLast([this] { RaiseDisconnected(); });
    }
}

bool WebSocketConnection::Send(std::string_view text) {
    return IsOpen() && _webSocket.Send(WebSocketMessageType::Text, AsBytes(text));
}

bool WebSocketConnection::Send(ByteSpan binary) {
    return IsOpen() && _webSocket.Send(WebSocketMessageType::Binary, binary);
}

void WebSocketConnection::Execute(Step step) {
    _webSocket.GetSocket()->GetLoop().Post(std::move(step));
}

void WebSocketConnection::Open() {
    _webSocket.Start({WhileLive([this](auto type, ByteSpan bytes) { Receive(type, bytes); }),
                      WhileLive([this] { Disconnect(); })});
    // Opened inside the raise, so that a connection is removed if and only if it was added.
    Raise([this] {
        if (MarkOpen()) {
            _server.OnAddWebSocketConnection(_server, GetShared());
        }
    });
}

void WebSocketConnection::Receive(WebSocketMessageType type, ByteSpan bytes) {
    Raise([&] {
        if (type == WebSocketMessageType::Text) {
            OnReceiveText(*this, AsText(bytes));
        } else {
            OnReceiveBinary(*this, bytes);
        }
    });
}

void WebSocketConnection::RaiseDisconnected() {
    const auto remove = [this] { _server.OnRemoveWebSocketConnection(_server, GetShared()); };
    // The first event's handler may destroy the server.
    TryFinally([this] { OnDisconnected(*this); }, [&] { UseOwner(remove); });
}

std::shared_ptr<WebSocketConnection> WebSocketConnection::GetShared() {
    return std::static_pointer_cast<WebSocketConnection>(shared_from_this());
}

} // namespace Wallkeep::Network
