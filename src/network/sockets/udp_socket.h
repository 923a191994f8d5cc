#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/cancellation.h"
#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

class IoLoop;

/// What the two sides of a datagram exchange have in common. Any thread may call it. A socket's
/// failure is an `IOException`, and use after closing an `ObjectDisposedException`.
///
/// An asynchronous call completes on the loop's thread, and its buffer must last until then. With a
/// token that is already cancelled it completes at once, with `OperationCanceledException`; the
/// token is not consulted later, so it is closing that ends a wait.
class UdpSocket {
public:
    struct ReceiveResult {
        std::size_t Size = 0;
        IPEndPoint RemoteEndPoint;
    };

    /// The failure is null on success.
    template <class... Result>
    using Completion = std::function<void(std::exception_ptr failure, Result...)>;

    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// None until the socket is bound or connected.
    std::optional<IPEndPoint> GetLocalEndPoint() const;

    int GetSendBufferSize() const;
    void SetSendBufferSize(int bytes);
    int GetReceiveBufferSize() const;
    void SetReceiveBufferSize(int bytes);
    bool GetEnableBroadcast() const;
    void SetEnableBroadcast(bool enable);

    // How long a blocking call waits before it throws `TimeoutException`; 0 for ever.
    int GetSendTimeout() const;
    void SetSendTimeout(int milliseconds);
    int GetReceiveTimeout() const;
    void SetReceiveTimeout(int milliseconds);

    /// Does nothing to a socket that was never bound or connected.
    void Close();
    /// Releases the socket in any case, as the destructor does.
    void Dispose();

protected:
    struct Native;

    UdpSocket(std::shared_ptr<IoLoop> loop, bool acceptsV6);
    ~UdpSocket();

    /// Shared with the operations in progress.
    std::shared_ptr<Native> _native;
};

/// A datagram socket that talks to one peer, of either address family.
class UdpClient : public UdpSocket {
public:
    explicit UdpClient(std::shared_ptr<IoLoop> loop) : UdpSocket(std::move(loop), true) {}

    bool IsConnected() const { return GetRemoteEndPoint().has_value(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const;

    void Connect(const IPEndPoint& peer);
    /// Takes the first of the addresses that the socket can connect to.
    void Connect(const IPAddresses& addresses, int port);
    void Connect(const std::string& host, int port);

    void ConnectAsync(const IPEndPoint& peer, Completion<> completed,
                      const CancellationToken& token = {});
    void ConnectAsync(IPAddresses addresses, int port, Completion<> completed,
                      const CancellationToken& token = {});
    void ConnectAsync(const std::string& host, int port, Completion<> completed,
                      const CancellationToken& token = {});

    std::size_t Send(ByteSpan datagram);
    void SendAsync(ByteSpan datagram, Completion<std::size_t> completed,
                   const CancellationToken& token = {});

    /// A longer datagram is cut to the buffer's size.
    std::size_t Receive(MutableByteSpan buffer);
    void ReceiveAsync(MutableByteSpan buffer, Completion<std::size_t> completed,
                      const CancellationToken& token = {});
};

/// An IPv4 datagram socket that talks to many peers. An asynchronous call that closing cuts short
/// yields size 0, and no failure.
class UdpServer : public UdpSocket {
public:
    explicit UdpServer(std::shared_ptr<IoLoop> loop) : UdpSocket(std::move(loop), false) {}

    bool IsBound() const { return GetLocalEndPoint().has_value(); }

    void Bind(const IPEndPoint& endPoint);
    /// `host` must be an address literal.
    void Bind(const std::string& host, int port) { Bind({IPAddress::Parse(host), port}); }

    std::size_t Send(ByteSpan datagram, const IPEndPoint& peer);
    void SendAsync(ByteSpan datagram, const IPEndPoint& peer, Completion<std::size_t> completed,
                   const CancellationToken& token = {});

    /// A longer datagram is cut to the buffer's size.
    ReceiveResult Receive(MutableByteSpan buffer);
    /// One at a time.
    void ReceiveAsync(MutableByteSpan buffer, Completion<ReceiveResult> completed,
                      const CancellationToken& token = {});
};

} // namespace Wallkeep::Network
