#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "network/http/http_request_head.h"
#include "network/sockets/ip_end_point.h"
#include "network/sockets/url.h"

namespace Wallkeep::Network {

class IoLoop;
class TcpSocket;

struct HttpRequest : HttpRequestHead {
    /// See `IHttpContext::GetRemoteRealIp`.
    std::string GetRemoteRealIp() const;

    Network::Url Url;
    std::optional<IPEndPoint> RemoteEndPoint;
    std::optional<IPEndPoint> LocalEndPoint;
    bool IsWebSocketUpgrade = false;
};

struct HttpResponse {
    int StatusCode = 200;
    std::string StatusDescription = "OK";
    NameValueCollection Headers;
    std::string Body;
};

/// The server's side of one HTTP/1 connection, which takes its requests one after another. It
/// refuses a malformed or oversized one itself. It belongs to the socket's thread, except for
/// `Respond`.
class HttpConnection {
public:
    static constexpr std::size_t MaxHeadSize = 32 * 1024;
    static constexpr std::size_t MaxBodySize = 2 * 1024 * 1024;
    /// How long a client may take to begin and finish a request's head.
    static constexpr std::chrono::seconds HeadTimeout{90};

    /// Gets each request's head, and goes on with `ReadBody`, `Respond`, `TakeSocket` or `Close`.
    using RequestHandler = std::function<void(const std::shared_ptr<HttpConnection>&, HttpRequest)>;

    /// The connection lives while it reads or writes, and while a handler holds it. Each request's
    /// head must begin and end within `headTimeout`.
    static std::shared_ptr<HttpConnection> Start(
        std::shared_ptr<IoLoop> loop, std::unique_ptr<TcpSocket> socket, RequestHandler handler,
        std::chrono::milliseconds headTimeout = HeadTimeout);

    virtual ~HttpConnection() = default;

    /// The body is empty when its length was not declared, or when it ended early.
    virtual void ReadBody(std::function<void(std::string body)> completed) = 0;
    /// From any thread. A status or header that would corrupt the answer throws
    /// `ArgumentException`, and nothing is sent.
    virtual void Respond(const HttpResponse& response) = 0;
    /// Gives the socket to another protocol.
    virtual std::unique_ptr<TcpSocket> TakeSocket() = 0;
    virtual void Close() = 0;
};

} // namespace Wallkeep::Network
