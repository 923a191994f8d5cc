#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/singleton.h"
#include "network/sockets/io_thread.h"
#include "network/sockets/tcp_socket.h"
#include "network/web_server/http_connection.h"
#include "network/web_server/http_handler.h"
#include "network/web_server/web_socket_connection.h"

namespace Wallkeep::Network {

/// What one `WebServer` holds at most, so that a flood at its ports leaves descriptors to the rest
/// of the process.
struct WebServerLimits {
    /// HTTP and WebSocket connections open at once. One beyond is closed as soon as it is accepted.
    std::size_t MaxConnections = 256;
    /// For each request's head to begin and end, as for the first from the connection's acceptance.
    std::chrono::milliseconds HeadTimeout = HttpConnection::HeadTimeout;
};

/// A small embedded HTTP server. A request goes to the handler of its path, whatever the letter
/// case, or gets status 404; a WebSocket upgrade is accepted on every path. Any thread may register
/// handlers, at any time. Destroying the server stops it without an event.
class WebServer final : public Singleton<WebServer> {
public:
    /// A WebSocket message of this size or more ends its connection.
    static constexpr int MaxWebSocketReceiveBufferSize = 2 * 1024 * 1024;

    using NamedPaths = std::map<std::string, std::string>;

    WebServer() = default;
    explicit WebServer(WebServerLimits limits) : _limits(limits) {}
    ~WebServer();

    /// "8080/status" answers on that local port only, and "/status" on all.
    void RegisterHttpHandler(std::string_view localPath, HttpHandler handler);
    /// Port 0 means every port. An empty handler is ignored. A path has one handler, whatever the
    /// port: a second is an `ArgumentException`.
    void RegisterHttpHandler(int localPort, std::string_view localPath, HttpHandler handler);
    /// A port before the path is ignored.
    void UnregisterHttpHandler(std::string_view localPath);
    // A name that `NamedLocalPaths` lacks is a `KeyNotFoundException`.
    void RegisterHttpHandlerByName(const std::string& name, HttpHandler handler);
    void UnregisterHttpHandlerByName(const std::string& name);

    /// Listens on addresses such as "localhost:8080"; host "*" is every IPv4 interface, and port 0
    /// a free one. A server starts once: later calls are ignored, even when it could not listen or
    /// has been stopped. A name that is taken is an `ArgumentException`, which changes nothing.
    void Start(const std::vector<std::string>& hostPorts, const NamedPaths& namedLocalPaths = {});
    /// Frees the ports and ends every connection. It waits for a WebSocket handler that is running,
    /// and for a bounded time for queued messages.
    void Stop();
    void StopThreads() { Stop(); }

    /// Empty unless it is listening.
    std::vector<IPEndPoint> GetLocalEndPoints() const;

    /// Paths by name, each with or without a port. The server's own thread never reads it.
    NamedPaths NamedLocalPaths;

    /// Raised before the connection receives anything, so this is the place to subscribe to it. A
    /// handler that throws is logged, and ends that connection.
    ConcurrentEvent<WebServer&, const std::shared_ptr<IWebSocketConnection>&>
        OnAddWebSocketConnection;
    /// Follows the connection's `OnDisconnected`.
    ConcurrentEvent<WebServer&, const std::shared_ptr<IWebSocketConnection>&>
        OnRemoveWebSocketConnection;

private:
    friend class WebSocketConnection;

    struct Registration {
        int LocalPort = 0;
        HttpHandler Handler;
    };

    const std::string& GetNamedPath(const std::string& name) const;
    bool TryMarkStarted(const NamedPaths& namedLocalPaths);
    void StopListening();
    void CloseHttpConnections();
    void DisconnectWebSockets();

    // These run on the server's thread.
    void Accept(std::unique_ptr<TcpSocket> socket);
    void HandleHttpRequest(const std::shared_ptr<HttpConnection>& connection, HttpRequest request);
    void HandleWebSocketRequest(std::unique_ptr<TcpSocket> socket, HttpRequest request);

    HttpHandler FindHandler(const HttpRequest& request) const;
    void Forget(const std::shared_ptr<WebSocketConnection>& connection);

    /// Under the lock.
    std::size_t CountConnections();

    const WebServerLimits _limits{};
    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    IoThread _thread;

    mutable std::mutex _lock;
    bool _hasStarted = false;
    std::vector<std::unique_ptr<TcpListener>> _listeners;
    /// By the path in lower case.
    std::map<std::string, Registration> _handlers;
    std::vector<std::weak_ptr<HttpConnection>> _httpConnections;
    std::set<std::shared_ptr<WebSocketConnection>> _connections;
};

} // namespace Wallkeep::Network
