#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "base/bytes.h"
#include "network/sockets/tcp_socket.h"
#include "network/tcp/tcp_frame_reader.h"

namespace Wallkeep::Network {

/// Frames on one TCP socket: a signed 32-bit little-endian length, then that many bytes.
///
/// Frames queued during a write leave together in the next, and one read may bring many, so a
/// frame costs neither an allocation nor, under load, a system call.
class TcpNetProtocol : public std::enable_shared_from_this<TcpNetProtocol> {
public:
    /// Both are called on the socket's thread, and may still be after `Close`.
    struct Receiver {
        /// The body lasts only for the call.
        std::function<void(ByteSpan body)> OnFrame;
        /// The stream ended or failed, a length was out of range, or `OnFrame` threw.
        std::function<void()> OnEnded;
    };

    explicit TcpNetProtocol(std::unique_ptr<TcpSocket> socket) : _socket(std::move(socket)) {}

    TcpSocket& GetSocket() const { return *_socket; }

    /// Begins to read. Call it once, on the socket's thread, when the socket is connected.
    void Start(Receiver receiver);

    /// Queues one frame, from any thread. False once closed.
    bool SendBuffer(ByteSpan body);
    /// From any thread. Frames that are still queued are dropped.
    void Close();

private:
    void ReceiveBuffer();
    void WriteQueued();
    void End();

    const std::unique_ptr<TcpSocket> _socket;
    std::atomic<bool> _isClosed = false;
    Receiver _receiver;

    TcpFrameReader _reader;
    Bytes _beingWritten;

    std::mutex _sendLock;
    Bytes _sendQueue;
    bool _isWriting = false;
};

} // namespace Wallkeep::Network
