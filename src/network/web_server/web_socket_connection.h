#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/concurrent_event.h"
#include "network/transport/link.h"
#include "network/web_server/http_connection.h"
#include "network/ws/web_socket.h"

namespace Wallkeep::Network {

class WebServer;

/// One WebSocket peer of the web server, which it may outlive. Any thread may call it. Its events
/// come one at a time, on the server's thread or on the one that ends it, never through the looper.
class IWebSocketConnection {
public:
    virtual ~IWebSocketConnection() = default;

    /// See `IHttpContext::GetRemoteRealIp`.
    virtual std::string GetRemoteRealIp() const = 0;
    virtual std::optional<IPEndPoint> GetRemoteEndPoint() const = 0;
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;
    virtual bool IsConnected() const = 0;

    /// What is queued still leaves, for a bounded time. The call waits for that, except on the
    /// server's own thread.
    virtual void Disconnect() = 0;
    // Both queue a copy, and return false when the connection did not take it.
    virtual bool Send(std::string_view text) = 0;
    virtual bool Send(ByteSpan binary) = 0;

    // A message lasts only for the call. A handler that throws ends the connection, silently.
    ConcurrentEvent<IWebSocketConnection&, std::string_view> OnReceiveText;
    ConcurrentEvent<IWebSocketConnection&, ByteSpan> OnReceiveBinary;
    ConcurrentEvent<IWebSocketConnection&> OnDisconnected;
};

/// It raises events only if its upgrade succeeds.
class WebSocketConnection final : public IWebSocketConnection, public Link {
public:
    WebSocketConnection(WebServer& server, std::unique_ptr<TcpSocket> socket, HttpRequest request);

    /// Answers the upgrade request, on the server's thread.
    void Accept();
    /// Starts the drain that `Disconnect` waits for.
    void BeginClose() { _webSocket.Close(); }

    std::string GetRemoteRealIp() const override { return _request.GetRemoteRealIp(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const override { return _request.RemoteEndPoint; }
    std::optional<IPEndPoint> GetLocalEndPoint() const override { return _request.LocalEndPoint; }
    bool IsConnected() const override { return IsOpen(); }

    void Disconnect() override;
    bool Send(std::string_view text) override;
    bool Send(ByteSpan binary) override;

private:
    void Execute(Step step) override;
    void Open();
    void Receive(WebSocketMessageType type, ByteSpan bytes);
    void RaiseDisconnected();
    std::shared_ptr<WebSocketConnection> GetShared();

    WebServer& _server;
    const HttpRequest _request;
    WebSocket _webSocket;
};

} // namespace Wallkeep::Network
