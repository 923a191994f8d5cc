#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace Wallkeep::Sample {

struct HttpRequest {
    std::string Method;
    /// As sent, still percent-encoded.
    std::string Path;
    std::string Query;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;
    /// Counts the connections in the order they were opened, which handlers need not run in.
    std::uint64_t ConnectionNumber = 0;
};

struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;

    /// Without its length, the body ends where the connection does.
    bool AnnouncesLength = true;
    /// Sends only this much of the body, then closes the connection or, if it stalls, leaves it
    /// open and silent.
    std::optional<std::size_t> CutAfter;
    bool Stalls = false;
};

/// What one `HttpServer` holds at most, so that a flood at its port leaves the process's
/// descriptors and threads to the rest.
struct HttpServerLimits {
    /// Those open at once. One beyond is closed as soon as it is accepted.
    std::size_t MaxConnections = 64;
    /// For a request's head to arrive, from its connection's acceptance.
    std::chrono::milliseconds HeadTimeout{5000};
    /// For the whole request. As long as the web server waits for a request's head.
    std::chrono::milliseconds ReadTimeout{90'000};
};

/// A small HTTP server on the loopback address, which stands in for the game's services. Unlike a
/// real one it can be made to break off an answer. Each connection carries one request.
///
/// It refuses requests as the project's web server does, with the same limits: a malformed one
/// gets status 400, one with too long a body 413, and one with too long a head 431. A body may
/// come in chunks, and their trailer is held to the limit of a head. A request that is cut off, or
/// whose head or whole is late (see `HttpServerLimits`), is dropped without an answer. Each
/// connection has a thread, and a connection beyond the limit is closed at once.
///
/// A connection that cannot be accepted, as while the process is out of descriptors, is logged
/// as a warning and tried again shortly; a connection's socket is closed as soon as it ends. What
/// fails in one connection is logged, and ends that connection only.
class HttpServer {
public:
    /// Called on a thread for each connection. A failure is answered with status 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws `IOException` when it cannot listen.
    explicit HttpServer(Handler handler, int port = 0, HttpServerLimits limits = {});
    ~HttpServer();

    int GetPort() const { return _port; }
    /// "http://127.0.0.1:port".
    std::string GetUrl() const;

private:
    class Connection;

    void AcceptAll();
    /// Starts serving an accepted socket, or closes it.
    void StartConnection(int socket, std::uint64_t number);
    void ForgetEnded();
    /// Waits until the listener has a connection to accept (when `listens`), the deadline
    /// passes or the server is being destroyed, and meanwhile reaps the connections that end.
    /// False once the server is being destroyed.
    bool Await(bool listens, std::chrono::steady_clock::time_point deadline);
    /// Any thread.
    void Wake() const;

    Handler _handler;
    const HttpServerLimits _limits;
    int _listener = -1;
    /// An event counter, raised when a connection ends and when the server is being destroyed.
    int _wake = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    /// The accepting thread's, until that has been joined.
    std::list<Connection> _connections;
    std::thread _acceptor;
};

} // namespace Wallkeep::Sample
