#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>

namespace Wallkeep {

/// An HTTP server on the loopback address that answers each request, one connection at a time,
/// with the same script: a head, and then a piece of body again and again with a pause between,
/// until it has written them all, the client has gone or the server is destroyed. It stands for a
/// peer that sends without end or trickles.
class HostileHttpServer {
public:
    struct Script {
        /// Up to and including the empty line.
        std::string Head;
        std::string Piece;
        std::uint64_t Pieces = std::numeric_limits<std::uint64_t>::max();
        std::chrono::milliseconds Pause{0};
    };

    /// "HTTP/1.1 200 OK" with no length, which ends its body only by closing.
    static std::string HeadWithoutLength();

    explicit HostileHttpServer(Script script);
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;
    ~HostileHttpServer();

    /// "http://127.0.0.1:port".
    std::string GetUrl() const;
    /// The requests that it has begun to answer.
    int GetAnswered() const { return _answered; }
    /// The pieces that it has written whole, to all of them.
    std::uint64_t GetSent() const { return _sent; }

private:
    void Serve();
    void Answer(int connection);

    Script _script;
    int _listener;
    int _port = 0;
    std::atomic<int> _answered = 0;
    std::atomic<std::uint64_t> _sent = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

} // namespace Wallkeep
