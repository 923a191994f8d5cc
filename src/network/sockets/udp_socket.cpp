#include "network/sockets/udp_socket.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <utility>

#include <poll.h>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/ip/v6_only.hpp>

#include "base/exception.h"
#include "network/sockets/dns_cache.h"
#include "network/sockets/io_thread.h"

namespace Wallkeep::Network {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

namespace {

/// How soon a blocked call notices that another thread has closed the socket, in milliseconds.
constexpr int PollSlice = 20;

std::exception_ptr ToFailure(const error_code& error) {
    return error ? std::make_exception_ptr(IOException(error.message())) : nullptr;
}

void Check(const error_code& error) {
    if (error) {
        throw IOException(error.message());
    }
}

IPEndPoint ToEndPoint(const udp::endpoint& native) {
    const IPEndPoint endPoint = IPEndPoint::FromNative(*native.data());
    return {endPoint.Address.Unmap(), endPoint.Port};
}

template <class Span>
auto ToBuffer(Span bytes) {
    return asio::buffer(bytes.data(), bytes.size());
}

auto ToHandler(UdpSocket::Completion<std::size_t> completed) {
    return [completed = std::move(completed)](error_code error, std::size_t size) {
        completed(ToFailure(error), size);
    };
}

template <class... Result>
bool CompleteIfCancelled(const CancellationToken& token,
                         const UdpSocket::Completion<Result...>& completed) {
    if (!token.IsCancellationRequested()) {
        return false;
    }
    completed(std::make_exception_ptr(OperationCanceledException()), Result{}...);
    return true;
}

} // namespace

struct UdpSocket::Native {
    explicit Native(std::shared_ptr<IoLoop> loop) : Loop(std::move(loop)) {}

    /// Every call on `Socket` is made under the lock.
    [[nodiscard]] std::unique_lock<std::mutex> LockOpen() {
        std::unique_lock lock(Lock);
        if (!Socket.is_open()) {
            throw ObjectDisposedException("The UDP socket is closed.");
        }
        return lock;
    }

    template <class Option>
    auto GetOption() {
        const auto lock = LockOpen();
        Option option;
        error_code error;
        Socket.get_option(option, error);
        Check(error);
        return option.value();
    }

    template <class Option>
    void SetOption(const Option& option) {
        const auto lock = LockOpen();
        error_code error;
        Socket.set_option(option, error);
        Check(error);
    }

    /// Repeats a non-blocking call until it goes through, and waits in between without the lock.
    template <class Call>
    std::size_t Block(short readiness, int timeout, Call call) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
        while (true) {
            auto lock = LockOpen();
            error_code error;
            const std::size_t size = call(error);
            if (error != asio::error::would_block) {
                Check(error);
                return size;
            }
            if (timeout > 0 && std::chrono::steady_clock::now() >= deadline) {
                throw TimeoutException("The UDP socket did not become ready in time.");
            }
            pollfd wait{.fd = Socket.native_handle(), .events = readiness};
            lock.unlock();
            poll(&wait, 1, PollSlice);
        }
    }

    void Connect(const IPAddresses& addresses, int port) {
        const auto lock = LockOpen();
        error_code error = asio::error::host_not_found;
        for (const IPAddress& address : addresses) {
            const IPEndPoint peer{IsV6 ? address.MapToV6() : address, port};
            Socket.connect(peer.As<udp::endpoint>(), error);
            if (!error) {
                return;
            }
        }
        Check(error);
    }

    static void PostConnect(const std::shared_ptr<Native>& self, IPAddresses addresses, int port,
                            Completion<> completed) {
        self->Loop->Post([self, addresses = std::move(addresses), port, completed] {
            std::exception_ptr failure;
            try {
                self->Connect(addresses, port);
            } catch (...) {
                failure = std::current_exception();
            }
            completed(failure);
        });
    }

    std::shared_ptr<IoLoop> Loop;
    std::mutex Lock;
    udp::socket Socket{Loop->GetContext()};
    bool IsV6 = false;
    std::atomic<bool> IsClosed = false;
    std::atomic<int> SendTimeout = 0;
    std::atomic<int> ReceiveTimeout = 0;
    /// Filled by the asynchronous receive in progress.
    udp::endpoint Sender;
};

UdpSocket::UdpSocket(std::shared_ptr<IoLoop> loop, bool acceptsV6)
    : _native(std::make_shared<Native>(std::move(loop))) {
    udp::socket& socket = _native->Socket;
    error_code error;
    if (acceptsV6) {
        socket.open(udp::v6(), error);
    }
    // The device may have no IPv6.
    _native->IsV6 = socket.is_open();
    if (_native->IsV6) {
        socket.set_option(asio::ip::v6_only(false), error);
    } else {
        socket.open(udp::v4(), error);
    }
    Check(error);
    socket.non_blocking(true, error);
    Check(error);
}

UdpSocket::~UdpSocket() {
    Dispose();
}

std::optional<IPEndPoint> UdpSocket::GetLocalEndPoint() const {
    const std::lock_guard lock(_native->Lock);
    error_code error;
    const udp::endpoint local = _native->Socket.local_endpoint(error);
    return error || local.port() == 0 ? std::nullopt : std::optional(ToEndPoint(local));
}

int UdpSocket::GetSendBufferSize() const {
    return _native->GetOption<udp::socket::send_buffer_size>();
}

void UdpSocket::SetSendBufferSize(int bytes) {
    _native->SetOption(udp::socket::send_buffer_size(bytes));
}

int UdpSocket::GetReceiveBufferSize() const {
    return _native->GetOption<udp::socket::receive_buffer_size>();
}

void UdpSocket::SetReceiveBufferSize(int bytes) {
    _native->SetOption(udp::socket::receive_buffer_size(bytes));
}

bool UdpSocket::GetEnableBroadcast() const {
    return _native->GetOption<udp::socket::broadcast>();
}

void UdpSocket::SetEnableBroadcast(bool enable) {
    _native->SetOption(udp::socket::broadcast(enable));
}

int UdpSocket::GetSendTimeout() const {
    return _native->SendTimeout;
}

void UdpSocket::SetSendTimeout(int milliseconds) {
    _native->SendTimeout = milliseconds;
}

int UdpSocket::GetReceiveTimeout() const {
    return _native->ReceiveTimeout;
}

void UdpSocket::SetReceiveTimeout(int milliseconds) {
    _native->ReceiveTimeout = milliseconds;
}

void UdpSocket::Close() {
    if (GetLocalEndPoint()) {
        Dispose();
    }
}

void UdpSocket::Dispose() {
    const std::lock_guard lock(_native->Lock);
    _native->IsClosed = true;
    error_code ignored;
    _native->Socket.close(ignored);
}

std::optional<IPEndPoint> UdpClient::GetRemoteEndPoint() const {
    const std::lock_guard lock(_native->Lock);
    error_code error;
    const udp::endpoint remote = _native->Socket.remote_endpoint(error);
    return error ? std::nullopt : std::optional(ToEndPoint(remote));
}

void UdpClient::Connect(const IPEndPoint& peer) {
    _native->Connect({peer.Address}, peer.Port);
}

void UdpClient::Connect(const IPAddresses& addresses, int port) {
    _native->Connect(addresses, port);
}

void UdpClient::Connect(const std::string& host, int port) {
    _native->Connect(ResolveHost(host), port);
}

void UdpClient::ConnectAsync(const IPEndPoint& peer, Completion<> completed,
                             const CancellationToken& token) {
    ConnectAsync(IPAddresses{peer.Address}, peer.Port, std::move(completed), token);
}

void UdpClient::ConnectAsync(IPAddresses addresses, int port, Completion<> completed,
                             const CancellationToken& token) {
    if (!CompleteIfCancelled(token, completed)) {
        Native::PostConnect(_native, std::move(addresses), port, std::move(completed));
    }
}

void UdpClient::ConnectAsync(const std::string& host, int port, Completion<> completed,
                             const CancellationToken& token) {
    if (!CompleteIfCancelled(token, completed)) {
        ResolveHostAsync(host, [native = _native, port, completed](IPAddresses addresses) {
            Native::PostConnect(native, std::move(addresses), port, completed);
        });
    }
}

std::size_t UdpClient::Send(ByteSpan datagram) {
    return _native->Block(POLLOUT, GetSendTimeout(), [&](error_code& error) {
        return _native->Socket.send(ToBuffer(datagram), 0, error);
    });
}

void UdpClient::SendAsync(ByteSpan datagram, Completion<std::size_t> completed,
                          const CancellationToken& token) {
    if (!CompleteIfCancelled(token, completed)) {
        const auto lock = _native->LockOpen();
        _native->Socket.async_send(ToBuffer(datagram), ToHandler(std::move(completed)));
    }
}

std::size_t UdpClient::Receive(MutableByteSpan buffer) {
    return _native->Block(POLLIN, GetReceiveTimeout(), [&](error_code& error) {
        return _native->Socket.receive(ToBuffer(buffer), 0, error);
    });
}

void UdpClient::ReceiveAsync(MutableByteSpan buffer, Completion<std::size_t> completed,
                             const CancellationToken& token) {
    if (!CompleteIfCancelled(token, completed)) {
        const auto lock = _native->LockOpen();
        _native->Socket.async_receive(ToBuffer(buffer), ToHandler(std::move(completed)));
    }
}

void UdpServer::Bind(const IPEndPoint& endPoint) {
    const auto lock = _native->LockOpen();
    error_code error;
    _native->Socket.bind(endPoint.As<udp::endpoint>(), error);
    Check(error);
}

std::size_t UdpServer::Send(ByteSpan datagram, const IPEndPoint& peer) {
    return _native->Block(POLLOUT, GetSendTimeout(), [&](error_code& error) {
        return _native->Socket.send_to(ToBuffer(datagram), peer.As<udp::endpoint>(), 0, error);
    });
}

void UdpServer::SendAsync(ByteSpan datagram, const IPEndPoint& peer,
                          Completion<std::size_t> completed, const CancellationToken& token) {
    if (CompleteIfCancelled(token, completed)) {
        return;
    }
    auto finish = [native = _native, completed = std::move(completed)](error_code error,
                                                                       std::size_t size) {
        if (native->IsClosed) {
            completed(nullptr, 0);
        } else {
            completed(ToFailure(error), size);
        }
    };
    const auto lock = _native->LockOpen();
    _native->Socket.async_send_to(ToBuffer(datagram), peer.As<udp::endpoint>(), std::move(finish));
}

UdpSocket::ReceiveResult UdpServer::Receive(MutableByteSpan buffer) {
    udp::endpoint sender;
    const std::size_t size = _native->Block(POLLIN, GetReceiveTimeout(), [&](error_code& error) {
        return _native->Socket.receive_from(ToBuffer(buffer), sender, 0, error);
    });
    return {size, ToEndPoint(sender)};
}

void UdpServer::ReceiveAsync(MutableByteSpan buffer, Completion<ReceiveResult> completed,
                             const CancellationToken& token) {
    if (CompleteIfCancelled(token, completed)) {
        return;
    }
    auto finish = [native = _native, completed = std::move(completed)](error_code error,
                                                                       std::size_t size) {
        const IPEndPoint sender = ToEndPoint(native->Sender);
        if (native->IsClosed) {
            completed(nullptr, {0, sender});
        } else {
            completed(ToFailure(error), {size, sender});
        }
    };
    const auto lock = _native->LockOpen();
    _native->Socket.async_receive_from(ToBuffer(buffer), _native->Sender, std::move(finish));
}

} // namespace Wallkeep::Network
