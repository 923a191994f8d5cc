#include "sample/services/http_server.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/core/run_logged.h"
#include "network/web_server/http_connection.h"

namespace Wallkeep::Sample {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Network::HttpConnection;
using RequestParser = http::request_parser<http::string_body>;

static_assert(HttpServerLimits().ReadTimeout == HttpConnection::HeadTimeout);

/// As the project's listener waits: accepting fails while the process is out of descriptors, and
/// would fail again at once.
constexpr std::chrono::milliseconds AcceptRetryDelay(50);

/// A failure after which the next connection may be accepted at once.
bool IsMomentary(int error) {
    // EAGAIN: the connection that made the listener readable was reset before it was accepted.
    return error == EINTR || error == ECONNABORTED || error == EAGAIN;
}

/// What the web server answers to a request that it cannot take.
HttpResponse Refuse(const error_code& error) {
    if (error == http::error::body_limit) {
        return {.Status = 413, .Body = "Payload Too Large"};
    }
    if (error == http::error::header_limit) {
        return {.Status = 431, .Body = "Request Header Fields Too Large"};
    }
    return {.Status = 400, .Body = "Bad Request"};
}

/// None for a target that is not a path.
std::optional<HttpRequest> TryMakeRequest(RequestParser::value_type& message) {
    const std::string_view target(message.target().data(), message.target().size());
    if (!target.starts_with('/')) {
        return std::nullopt;
    }
    const std::size_t mark = target.find('?');
    HttpRequest request{.Method = std::string(message.method_string()),
                        .Path = std::string(target.substr(0, mark)),
                        .Body = std::move(message.body())};
    if (mark != target.npos) {
        request.Query = target.substr(mark + 1);
    }
    for (const auto& field : message) {
        request.Headers[ToLower(std::string(field.name_string()))] = std::string(field.value());
    }
    return request;
}

/// As `poll` takes a timeout: -1 waits for ever.
int GetMillisecondsUntil(Clock::time_point deadline) {
    if (deadline == Clock::time_point::max()) {
        return -1;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

std::string FormatHead(const HttpResponse& response) {
    std::string head = Format("HTTP/1.1 {0} {1}\r\nConnection: close", response.Status,
                              response.Status < 400 ? "OK" : "Error");
    if (response.AnnouncesLength) {
        head += Format("\r\nContent-Length: {0}", response.Body.size());
    }
    for (const auto& [name, value] : response.Headers) {
        head += Format("\r\n{0}: {1}", name, value);
    }
    return head.append("\r\n\r\n");
}

} // namespace

class HttpServer::Connection {
public:
    Connection(int socket, std::uint64_t number, const HttpServer& server)
        : _socket(socket),
          _number(number),
          _deadline(Clock::now() + server._limits.ReadTimeout),
          // Whatever the limits, the head is not given longer than the whole request.
          _headDeadline(std::min(
              _deadline - server._limits.ReadTimeout + server._limits.HeadTimeout, _deadline)),
          _thread([this, &server] {
              // Whatever fails here costs this connection only, which the server then closes.
              RunLogged([&] { Serve(server._handler); });
              _hasEnded = true;
              server.Wake();
          }) {}

    ~Connection() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    bool HasEnded() const { return _hasEnded; }

private:
    void Serve(const Handler& handler) {
        if (const std::optional<HttpResponse> response = TryAnswer(handler)) {
            Send(FormatHead(*response));
            Send(std::string_view(response->Body)
                     .substr(0, response->CutAfter.value_or(std::string::npos)));
            if (!response->Stalls) {
                shutdown(_socket, SHUT_WR);
            }
            // Closing on unread input would reset the connection, which can cost the client
            // the answer.
            Discard(response->Stalls ? Clock::time_point::max() : _deadline);
        }
        shutdown(_socket, SHUT_RDWR);
    }

    /// None when the request ends early or is late.
    std::optional<HttpResponse> TryAnswer(const Handler& handler) {
        RequestParser parser;
        parser.header_limit(HttpConnection::MaxHeadSize);
        parser.body_limit(HttpConnection::MaxBodySize);
        parser.eager(true);
        std::string received;
        while (!parser.is_done()) {
            if (!ReceiveMore(received, parser.is_header_done() ? _deadline : _headDeadline)) {
                return std::nullopt;
            }
            error_code error;
            received.erase(0, parser.put(asio::buffer(received), error));
            if (error && error != http::error::need_more) {
                return Refuse(error);
            }
            // The parser bounds the head, but it would wait for a chunked body's trailer however
            // long that grew, and then fail on a field too long for it.
            if (received.size() > HttpConnection::MaxHeadSize) {
                return Refuse(http::error::header_limit);
            }
        }
        std::optional<HttpRequest> request = TryMakeRequest(parser.get());
        if (!request) {
            return Refuse(http::error::bad_target);
        }
        request->ConnectionNumber = _number;
        try {
            return handler(*request);
        } catch (...) {
            return HttpResponse{.Status = 500, .Body = ToString(std::current_exception())};
        }
    }

    void Discard(Clock::time_point deadline) const {
        std::string ignored;
        while (ReceiveMore(ignored, deadline)) {
            ignored.clear();
        }
    }

    /// False when the stream has ended, or nothing came before the deadline.
    bool ReceiveMore(std::string& received, Clock::time_point deadline) const {
        pollfd readable{.fd = _socket, .events = POLLIN, .revents = 0};
        int ready = 0;
        do {
            ready = poll(&readable, 1, GetMillisecondsUntil(deadline));
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            return false;
        }
        char buffer[16 * 1024];
        const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return false;
        }
        received.append(buffer, count);
        return true;
    }

    void Send(std::string_view data) const {
        while (!data.empty()) {
            const ssize_t count = send(_socket, data.data(), data.size(), MSG_NOSIGNAL);
            if (count <= 0) {
                return;
            }
            data.remove_prefix(count);
        }
    }

    const int _socket;
    const std::uint64_t _number;
    /// For the whole request to arrive, and then for the client to end the stream.
    const Clock::time_point _deadline;
    const Clock::time_point _headDeadline;
    std::atomic<bool> _hasEnded = false;
    std::thread _thread;
};

HttpServer::HttpServer(Handler handler, int port, HttpServerLimits limits)
    : _handler(std::move(handler)),
      _limits(limits),
      _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    const int on = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (_wake < 0 || bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        close(_listener);
        close(_wake);
        throw IOException(Format("Cannot listen on port {0}.", port));
    }
    _port = ntohs(address.sin_port);
    try {
        _acceptor = std::thread([this] { RunLogged([this] { AcceptAll(); }); });
    } catch (...) {
        // The destructor does not run for a server that was never made.
        close(_listener);
        close(_wake);
        throw;
    }
}

HttpServer::~HttpServer() {
    _isStopping = true;
    Wake();
    _acceptor.join();
    // They wake the accepting thread as they end, so they go before its descriptors do.
    _connections.clear();
    close(_listener);
    close(_wake);
}

std::string HttpServer::GetUrl() const {
    return Format("http://127.0.0.1:{0}", _port);
}

void HttpServer::AcceptAll() {
    std::uint64_t accepted = 0;
    bool isFailing = false;
    bool isFull = false;
    while (Await(true, Clock::time_point::max())) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int error = errno;
        if (socket >= 0) {
            isFailing = false;
            ForgetEnded();
            if (_connections.size() < _limits.MaxConnections) {
                isFull = false;
                StartConnection(socket, ++accepted);
                continue;
            }
            // Accepted and closed, it costs a descriptor for a moment only.
            close(socket);
            if (!std::exchange(isFull, true)) {
                Logger::Instance().LogWarning(
                    "The server at {0} holds {1} connections, and closes those beyond", GetUrl(),
                    _limits.MaxConnections);
            }
        } else if (!IsMomentary(error)) {
            // Once for each spell of failures, which may last as long as the process is short of
            // descriptors.
            if (!std::exchange(isFailing, true)) {
                Logger::Instance().LogWarning(
                    "The server at {0} cannot accept connections, and tries again: {1}", GetUrl(),
                    std::system_category().message(error));
            }
            if (!Await(false, Clock::now() + AcceptRetryDelay)) {
                return;
            }
        }
    }
}

void HttpServer::StartConnection(int socket, std::uint64_t number) {
    try {
        _connections.emplace_back(socket, number, *this);
    } catch (...) {
        // Without a thread of its own, as when the process has no more, it cannot be served; the
        // others can.
        close(socket);
    }
}

void HttpServer::ForgetEnded() {
    _connections.remove_if([](const Connection& connection) { return connection.HasEnded(); });
}

bool HttpServer::Await(bool listens, Clock::time_point deadline) {
    std::array<pollfd, 2> watched{
        {{.fd = _wake, .events = POLLIN, .revents = 0},
         {.fd = listens ? _listener : -1, .events = POLLIN, .revents = 0}}};
    while (true) {
        const int ready = poll(watched.data(), watched.size(), GetMillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        const bool isWoken = ready > 0 && watched[0].revents != 0;
        if (isWoken) {
            eventfd_t ignored = 0;
            eventfd_read(_wake, &ignored);
        }
        // Read after the counter, so that the destructor's wake cannot be taken for another.
        if (_isStopping) {
            return false;
        }
        if (isWoken) {
            ForgetEnded();
        }
        // An ended connection may have given back the descriptor that accepting lacked.
        if (ready <= 0 || watched[1].revents != 0 || (isWoken && !listens)) {
            return true;
        }
    }
}

void HttpServer::Wake() const {
    eventfd_write(_wake, 1);
}

} // namespace Wallkeep::Sample
