#include "sample/services/http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/checks.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::Sample {

namespace {

constexpr std::size_t LargestRequest = 1 << 20;
constexpr std::string_view EndOfHead = "\r\n\r\n";

HttpRequest ParseHead(std::string_view head) {
    const auto lines = Split(head, '\n');
    const auto words = Split(lines.front(), ' ');
    const std::string_view target = At(words, 1);
    const std::size_t mark = target.find('?');

    HttpRequest request{.Method = std::string(words.front()),
                        .Path = std::string(target.substr(0, mark))};
    if (mark != target.npos) {
        request.Query = target.substr(mark + 1);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        request.Headers[ToLower(lines[i].substr(0, colon))] = Trim(lines[i].substr(colon + 1));
    }
    return request;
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
    return head.append(EndOfHead);
}

} // namespace

class HttpServer::Connection {
public:
    Connection(int socket, std::uint64_t number, const Handler& handler)
        : _socket(socket), _number(number), _thread([this, &handler] { Serve(handler); }) {}

    ~Connection() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    bool HasEnded() const { return _hasEnded; }

private:
    void Serve(const Handler& handler) {
        HttpResponse response;
        try {
            response = handler(ReadRequest());
        } catch (...) {
            response = {.Status = 500, .Body = ToString(std::current_exception())};
        }
        Send(FormatHead(response));
        Send(std::string_view(response.Body)
                 .substr(0, response.CutAfter.value_or(std::string::npos)));
        while (response.Stalls && ReceiveMore()) {
        }
        shutdown(_socket, SHUT_RDWR);
        _hasEnded = true;
    }

    HttpRequest ReadRequest() {
        while (_received.find(EndOfHead) == std::string::npos) {
            ExpectMore();
        }
        const std::size_t headSize = _received.find(EndOfHead);
        HttpRequest request = ParseHead(std::string_view(_received).substr(0, headSize));
        _received.erase(0, headSize + EndOfHead.size());

        const auto length = request.Headers.find("content-length");
        const std::size_t bodySize =
            length == request.Headers.end() ? 0 : TryParse<std::size_t>(length->second).value_or(0);
        while (_received.size() < bodySize) {
            ExpectMore();
        }
        request.Body = _received.substr(0, bodySize);
        request.ConnectionNumber = _number;
        return request;
    }

    void ExpectMore() {
        if (!ReceiveMore()) {
            throw IOException("The request is incomplete or too large.");
        }
    }

    bool ReceiveMore() {
        char buffer[4096];
        const ssize_t count = recv(_socket, buffer, sizeof buffer, 0);
        _received.append(buffer, count > 0 ? count : 0);
        return count > 0 && _received.size() <= LargestRequest;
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
    std::string _received;
    std::atomic<bool> _hasEnded = false;
    std::thread _thread;
};

HttpServer::HttpServer(Handler handler, int port)
    : _handler(std::move(handler)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        close(_listener);
        throw IOException(Format("Cannot listen on port {0}.", port));
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread(&HttpServer::AcceptAll, this);
}

HttpServer::~HttpServer() {
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
}

std::string HttpServer::GetUrl() const {
    return Format("http://127.0.0.1:{0}", _port);
}

void HttpServer::AcceptAll() {
    std::uint64_t accepted = 0;
    while (true) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            _connections.remove_if(
                [](const Connection& connection) { return connection.HasEnded(); });
            _connections.emplace_back(socket, ++accepted, _handler);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

} // namespace Wallkeep::Sample
