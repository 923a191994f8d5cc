#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"

namespace Wallkeep::Network {

class TcpSocket;
struct HttpRequestHead;

enum class WebSocketMessageType { Text = 0, Binary = 1 };

/// Whole messages over one socket, for the client's side and the server's. It belongs to the
/// socket's thread, except where a member says otherwise.
///
/// It takes no part in the closing handshake: it sends no close frame and answers none.
class WebSocket {
public:
    /// How long `Close` lets queued messages leave. A peer that does not read costs no more.
    static constexpr std::chrono::seconds DrainTime{2};
    static constexpr std::chrono::seconds KeepAliveInterval{30};

    /// Gets the failure, or null.
    using Completed = std::function<void(std::exception_ptr)>;

    /// Both may still be called after `Close`.
    struct Receiver {
        /// The bytes last only for the call.
        std::function<void(WebSocketMessageType, ByteSpan)> OnMessage;
        /// The peer left or broke the protocol, a write failed, or `OnMessage` threw.
        std::function<void()> OnEnded;
    };

    /// A message must be smaller than `receiveBufferSize`, which is at least 2.
    WebSocket(std::unique_ptr<TcpSocket> socket, int receiveBufferSize);

    /// Lives as long as this object or any copy of the pointer.
    std::shared_ptr<TcpSocket> GetSocket() const;

    /// The client's opening handshake, once the socket is connected.
    void HandshakeAsync(const std::string& host, const std::string& target, Completed completed);
    /// The server's answer to an upgrade request.
    void AcceptAsync(const HttpRequestHead& request, Completed completed);
    /// Begins to read, after either handshake. Nothing is delivered before it returns.
    void Start(Receiver receiver);

    /// Queues a copy, from any thread. False once closing.
    bool Send(WebSocketMessageType type, ByteSpan message);
    /// From any thread, and without waiting: closes the socket once the queue has drained.
    void Close();
    /// After `Close`, waits for that. On the socket's own thread it cannot, and returns at once.
    void WaitForDrain();

private:
    class Native;

    /// Shared with the operations in progress.
    std::shared_ptr<Native> _native;
};

} // namespace Wallkeep::Network
