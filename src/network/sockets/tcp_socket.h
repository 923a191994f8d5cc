#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

class IoLoop;

/// A TCP socket with Nagle's algorithm off. It is used, and completes, on its loop's thread only.
/// Each completion must keep the socket and the buffer alive.
class TcpSocket {
public:
    explicit TcpSocket(std::shared_ptr<IoLoop> loop);
    ~TcpSocket();

    IoLoop& GetLoop() const;
    bool IsConnected() const { return GetRemoteEndPoint().has_value(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const;
    std::optional<IPEndPoint> GetLocalEndPoint() const;

    /// Tries the addresses in order, and reports whether one accepted.
    void ConnectAsync(IPAddresses addresses, int port, std::function<void(bool)> completed);
    /// Goes on as a TLS client. The server's certificate must be for `host` and lead to one of the
    /// system's authorities. Reports the failure, or null.
    void StartTlsAsync(const std::string& host, std::function<void(std::exception_ptr)> completed);
    /// Reports how many bytes came; 0 when the stream has ended or failed.
    void ReadSomeAsync(MutableByteSpan buffer, std::function<void(std::size_t)> completed);
    /// Reports whether all the bytes were written.
    void WriteAsync(ByteSpan bytes, std::function<void(bool)> completed);
    /// Lets the peer read the end of the stream, while this side still reads.
    void EndWriting();
    /// For good. The operations in progress fail.
    void Close();

private:
    friend class TcpListener;
    struct Native;

    std::unique_ptr<Native> _native;
};

/// A listening TCP socket.
class TcpListener {
public:
    /// Called on the loop's thread. What it throws is ignored.
    using Accepted = std::function<void(std::unique_ptr<TcpSocket>)>;

    /// Accepts until it is destroyed. Throws `IOException` when the end point cannot be bound.
    TcpListener(std::shared_ptr<IoLoop> loop, const IPEndPoint& endPoint, Accepted accepted);
    TcpListener(const TcpListener&) = delete;
    /// When it returns, the port is free and no socket is being handed over on another thread.
    ~TcpListener();

    const IPEndPoint& GetLocalEndPoint() const { return _localEndPoint; }

private:
    struct Native;

    std::shared_ptr<Native> _native;
    IPEndPoint _localEndPoint;
};

} // namespace Wallkeep::Network
