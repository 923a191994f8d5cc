/*
 * Runs a small server on a thread of its own, which takes a connection, reads the request's head
 * and writes out the script. The destructor and that thread share the stop flag, and short socket
 * timeouts make sure that a blocked call soon comes back to look at it.
 */
#include "tests/support/base/hostile_http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Wallkeep {

namespace {

/// How long a blocked read or write waits before it looks whether the server is stopping.
constexpr timeval Glance{.tv_sec = 0, .tv_usec = 100'000};

int Check(int result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

} // namespace

std::string HostileHttpServer::HeadWithoutLength() {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

HostileHttpServer::HostileHttpServer(Script script)
    : _script(std::move(script)), _listener(Check(socket(AF_INET, SOCK_STREAM, 0))) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    // Port 0 lets the system choose a free port, which `getsockname` reads back after the bind.
    Check(bind(_listener, reinterpret_cast<const sockaddr*>(&address), length));
    Check(listen(_listener, 4));
    Check(getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length));
    // Makes `accept` give up every 100 ms, so `Serve` can see the flag with no client about.
    Check(setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &Glance, sizeof(Glance)));
    _port = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready.
    _thread = std::thread([this] { Serve(); });
}

HostileHttpServer::~HostileHttpServer() {
    _isStopping = true;
    // The thread uses the listener until it ends, so the join comes before the close.
    _thread.join();
    close(_listener);
}

std::string HostileHttpServer::GetUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void HostileHttpServer::Serve() {
    while (!_isStopping) {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection >= 0) {
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &Glance, sizeof(Glance));
            setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &Glance, sizeof(Glance));
            Answer(connection);
            close(connection);
        }
    }
}

void HostileHttpServer::Answer(int connection) {
    std::string request;
    char buffer[4096];
    // Reads up to the empty line that ends the head. A client that leaves earlier is not counted
    // as answered, and a timeout just tries again.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count == 0 || _isStopping) {
            return;
        }
        if (count > 0) {
            request.append(buffer, static_cast<std::size_t>(count));
        }
    }
    ++_answered;

    // Whatever was sent in part is sent on, so that the stream stays whole.
    const auto send = [&](std::string_view data) {
        while (!data.empty() && !_isStopping) {
            // Without `MSG_NOSIGNAL`, writing to a client that has gone could end the whole test
            // process by SIGPIPE.
            const ssize_t count = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
            if (count > 0) {
                data.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                return false;
            }
        }
        // False if the server stopped midway, so a piece cut short is not counted as sent.
        return data.empty();
    };
    if (!send(_script.Head)) {
        return;
    }
    for (std::uint64_t i = 0; i < _script.Pieces && send(_script.Piece); ++i) {
        ++_sent;
        const auto end = std::chrono::steady_clock::now() + _script.Pause;
        while (!_isStopping && std::chrono::steady_clock::now() < end) {
            // Sleeps in slices of at most 10 ms, so a long pause does not hold up the destructor:
            // 25 ms becomes about 10, 10 and 5.
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                end - std::chrono::steady_clock::now(), std::chrono::milliseconds(10)));
        }
    }
}

} // namespace Wallkeep
