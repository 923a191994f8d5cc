/*
 * Wraps Asio's TCP sockets, with optional TLS, and a listener that accepts them, with operations
 * that complete on the thread of an `IoLoop`. A socket connects first and may then start TLS,
 * after which `UseStream` takes reads and writes through the encrypted stream. The connect and
 * handshake handlers hold a bare `this`, so the socket must exist until they have run; the
 * listener's handlers share ownership of its state instead.
 */
#include "network/sockets/tcp_socket.h"

#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "network/sockets/io_thread.h"

namespace Wallkeep::Network {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

/// Accepting fails while the process is out of descriptors, and would fail again at once.
constexpr std::chrono::milliseconds AcceptRetryDelay(50);

// `error` is a reference because callers fill it while evaluating the other argument; a copy could
// be made before that.
std::optional<IPEndPoint> ToEndPoint(const tcp::endpoint& endPoint, const error_code& error) {
    return error ? std::nullopt : std::optional(IPEndPoint::FromNative(*endPoint.data()));
}

/// The client's side of TLS. Asio's defaults would accept any certificate.
struct TlsLayer {
    // `Context` is declared before `Stream`, which is built from it. The verify mode is set on the
    // stream because a TLS session copies it from the context when it is created.
    TlsLayer(tcp::socket& socket, const std::string& host) : Stream(socket, Context) {
        Context.set_default_verify_paths();
        Stream.set_verify_mode(asio::ssl::verify_peer);
        SSL* const ssl = Stream.native_handle();
        const bool isLiteral = IPAddress::TryParse(host).has_value();
        // An empty name would switch OpenSSL's host check off, so it is refused. A literal address
        // is not sent as the server name, since that extension allows only DNS names.
        if (host.empty() || !SSL_set_min_proto_version(ssl, TLS1_2_VERSION) ||
            !SSL_set1_host(ssl, host.c_str()) ||
            (!isLiteral && !SSL_set_tlsext_host_name(ssl, host.c_str()))) {
            throw IOException(Format("TLS cannot be set up for \"{0}\".", host));
        }
    }

    IOException DescribeFailure(const error_code& error) {
        const long verdict = SSL_get_verify_result(Stream.native_handle());
        return IOException(verdict == X509_V_OK
                               ? Format("The TLS handshake failed: {0}", error.message())
                               : Format("The server's certificate is refused: {0}",
                                        X509_verify_cert_error_string(verdict)));
    }

    asio::ssl::context Context{asio::ssl::context::tls_client};
    asio::ssl::stream<tcp::socket&> Stream;
};

} // namespace

struct TcpSocket::Native {
    template <class Use>
    void UseStream(Use use) {
        Tls ? use(Tls->Stream) : use(Socket);
    }

    void SwitchOffNagle() {
        error_code ignored;
        Socket.set_option(tcp::no_delay(true), ignored);
    }

    std::shared_ptr<IoLoop> Loop;
    // The order of the members matters: the socket is built from `Loop`, and `Tls` refers to the
    // socket and so must be destroyed before it.
    tcp::socket Socket{Loop->GetContext()};
    std::unique_ptr<TlsLayer> Tls;
    bool IsClosed = false;
};

TcpSocket::TcpSocket(std::shared_ptr<IoLoop> loop) : _native(new Native{std::move(loop)}) {}

TcpSocket::~TcpSocket() = default;

IoLoop& TcpSocket::GetLoop() const {
    return *_native->Loop;
}

std::optional<IPEndPoint> TcpSocket::GetRemoteEndPoint() const {
    error_code error;
    return ToEndPoint(_native->Socket.remote_endpoint(error), error);
}

std::optional<IPEndPoint> TcpSocket::GetLocalEndPoint() const {
    error_code error;
    return ToEndPoint(_native->Socket.local_endpoint(error), error);
}

void TcpSocket::ConnectAsync(IPAddresses addresses, int port, std::function<void(bool)> completed) {
    if (addresses.empty() || _native->IsClosed) {
        completed(false);
        return;
    }
    const auto endPoint = IPEndPoint{addresses.front(), port}.As<tcp::endpoint>();
    addresses.erase(addresses.begin());
    auto finish = [this, rest = std::move(addresses), port,
                   completed = std::move(completed)](error_code error) {
        if (error) {
            // The next address may be of the other family, and `async_connect` opens the socket
            // for the right one only if it is closed.
            _native->Socket.close(error);
            ConnectAsync(rest, port, completed);
        } else {
            _native->SwitchOffNagle();
            completed(true);
        }
    };
    _native->Socket.async_connect(endPoint, std::move(finish));
}

void TcpSocket::StartTlsAsync(const std::string& host,
                              std::function<void(std::exception_ptr)> completed) {
    _native->Tls = std::make_unique<TlsLayer>(_native->Socket, host);
    auto finish = [this, completed = std::move(completed)](error_code error) {
        completed(error ? std::make_exception_ptr(_native->Tls->DescribeFailure(error)) : nullptr);
    };
    _native->Tls->Stream.async_handshake(asio::ssl::stream_base::client, std::move(finish));
}

void TcpSocket::ReadSomeAsync(MutableByteSpan buffer, std::function<void(std::size_t)> completed) {
    auto finish = [completed = std::move(completed)](error_code, std::size_t count) {
        // The error is dropped: a count of 0 stands for both the end of the stream and a failure.
        // `buffer` is not copied and must stay valid until this call.
        completed(count);
    };
    _native->UseStream([&](auto& stream) {
        stream.async_read_some(asio::buffer(buffer.data(), buffer.size()), std::move(finish));
    });
}

void TcpSocket::WriteAsync(ByteSpan bytes, std::function<void(bool)> completed) {
    auto finish = [completed = std::move(completed)](error_code error, std::size_t) {
        completed(!error);
    };
    _native->UseStream([&](auto& stream) {
        // Goes on until all bytes are written or an error occurs, so true means that the whole
        // buffer was handed over. No other write may start before it completes, and `bytes` must
        // stay valid until then.
        asio::async_write(stream, asio::buffer(bytes.data(), bytes.size()), std::move(finish));
    });
}

void TcpSocket::EndWriting() {
    error_code ignored;
    _native->Socket.shutdown(tcp::socket::shutdown_send, ignored);
}

void TcpSocket::Close() {
    // Closing aborts a pending connect, whose handler then calls `ConnectAsync` again; the flag
    // stops it there from reopening the socket for the next address.
    _native->IsClosed = true;
    error_code ignored;
    _native->Socket.close(ignored);
}

struct TcpListener::Native : std::enable_shared_from_this<Native> {
    Native(std::shared_ptr<IoLoop> loop, Accepted accepted)
        : Loop(std::move(loop)), OnAccepted(std::move(accepted)) {}

    void AcceptNext() {
        if (Acceptor.is_open()) {
            // The handler's reference keeps this object alive while an accept is pending. After
            // `Close` the handler still runs, finds the acceptor closed and lets go.
            Acceptor.async_accept([self = shared_from_this()](error_code error, tcp::socket peer) {
                self->FinishAccept(error, std::move(peer));
            });
        }
    }

    void FinishAccept(error_code error, tcp::socket peer) {
        if (!Acceptor.is_open()) {
            return;
        }
        if (error) {
            Retry.expires_after(AcceptRetryDelay);
            Retry.async_wait([self = shared_from_this()](error_code) { self->AcceptNext(); });
            return;
        }
        try {
            auto socket = std::make_unique<TcpSocket>(Loop);
            socket->_native->Socket = std::move(peer);
            socket->_native->SwitchOffNagle();
            OnAccepted(std::move(socket));
        } catch (...) {
            // One peer's failure must not end the accepting.
        }
        AcceptNext();
    }

    void Close() {
        error_code ignored;
        Acceptor.close(ignored);
        Retry.cancel();
    }

    std::shared_ptr<IoLoop> Loop;
    Accepted OnAccepted;
    tcp::acceptor Acceptor{Loop->GetContext()};
    asio::steady_timer Retry{Loop->GetContext()};
};

TcpListener::TcpListener(std::shared_ptr<IoLoop> loop, const IPEndPoint& endPoint,
                         Accepted accepted)
    : _native(std::make_shared<Native>(std::move(loop), std::move(accepted))) {
    try {
        _native->Acceptor =
            tcp::acceptor(_native->Loop->GetContext(), endPoint.As<tcp::endpoint>());
        // Read back from the system, so that a request for port 0 shows the port actually
        // assigned.
        _localEndPoint = IPEndPoint::FromNative(*_native->Acceptor.local_endpoint().data());
    } catch (const boost::system::system_error& error) {
        throw IOException(Format("Cannot listen on {0}: {1}", endPoint, error.code().message()));
    }
    _native->Loop->Post([native = _native] { native->AcceptNext(); });
}

TcpListener::~TcpListener() {
    // On the loop's thread `Close` runs at once, so a listener can be destroyed inside
    // `OnAccepted`: the `AcceptNext` that follows finds the acceptor closed. On another thread the
    // wait below lasts until `Close` has run, after which `OnAccepted` is not called again.
    _native->Loop->Dispatch([native = _native] { native->Close(); });
    _native->Loop->WaitForPosted();
}

} // namespace Wallkeep::Network
