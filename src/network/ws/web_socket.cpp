#include "network/ws/web_socket.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/base64.h"
#include "base/exception.h"
#include "common/pools/byte_array_pool.h"
#include "network/http/http_request_head.h"
#include "network/sockets/io_thread.h"
#include "network/sockets/tcp_socket.h"

namespace Wallkeep::Network {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using boost::system::error_code;

namespace {

/// A `TcpSocket` in the shape that Beast expects, so that one instantiation of its costly templates
/// serves plain and TLS connections.
class SocketStream {
public:
    using executor_type = asio::io_context::executor_type;

    explicit SocketStream(TcpSocket& socket) : _socket(socket) {}

    executor_type get_executor() const { return _socket.GetLoop().GetContext().get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        const asio::mutable_buffer room = beast::buffers_front(buffers);
        _socket.ReadSomeAsync(
            {static_cast<std::uint8_t*>(room.data()), room.size()},
            [shared = Share(std::move(handler)), wanted = room.size()](std::size_t count) {
                const bool hasEnded = count == 0 && wanted > 0;
                (*shared)(hasEnded ? asio::error::eof : error_code(), count);
            });
    }

    /// Joins the buffers, so that a frame's header and payload leave in one write.
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler handler) {
        _outgoing.resize(asio::buffer_size(buffers));
        asio::buffer_copy(asio::buffer(_outgoing), buffers);
        _socket.WriteAsync(_outgoing, [shared = Share(std::move(handler)),
                                       count = _outgoing.size()](bool succeeded) {
            (*shared)(succeeded ? error_code() : asio::error::broken_pipe, succeeded ? count : 0);
        });
    }

    friend void beast_close_socket(SocketStream& stream) { stream._socket.Close(); }

    /// Beast's own would wait for the peer that has just broken the protocol to close first.
    template <class Handler>
    friend void async_teardown(beast::role_type, SocketStream& stream, Handler handler) {
        stream._socket.Close();
        asio::post(stream.get_executor(),
                   beast::bind_front_handler(std::move(handler), error_code()));
    }

private:
    /// Beast's handlers cannot be copied, and the socket's must.
    template <class Handler>
    static std::shared_ptr<Handler> Share(Handler handler) {
        return std::make_shared<Handler>(std::move(handler));
    }

    TcpSocket& _socket;
    Bytes _outgoing;
};

/// A client's key is the Base64 of 16 random bytes.
constexpr std::size_t KeySize = 16;
constexpr std::size_t KeyTextSize = 24;

bool IsValidKey(beast::string_view key) {
    try {
        return key.size() == KeyTextSize &&
               Base64::Decode({key.data(), key.size()}).size() == KeySize;
    } catch (const FormatException&) {
        return false;
    }
}

struct SendMessage {
    WebSocketMessageType Type;
    SegmentLease Buffer;
};

} // namespace

class WebSocket::Native : public std::enable_shared_from_this<Native> {
public:
    Native(std::unique_ptr<TcpSocket> socket, int receiveBufferSize) : Socket(std::move(socket)) {
        Stream.read_message_max(static_cast<std::size_t>(receiveBufferSize - 1));
        Stream.auto_fragment(false);
        Stream.control_callback([this](websocket::frame_type type, beast::string_view) {
            if (type == websocket::frame_type::close) {
                CloseNow();
            }
        });
    }

    auto FinishHandshake(Completed completed) {
        return [self = shared_from_this(), completed = std::move(completed)](error_code error) {
            completed(error ? std::make_exception_ptr(
                                  IOException("The WebSocket handshake failed: " + error.message()))
                            : nullptr);
        };
    }

    void Start(Receiver receiver) {
        _receiver = std::move(receiver);
        ReadNext();
        ScheduleKeepAlive();
    }

    bool Send(WebSocketMessageType type, ByteSpan bytes) {
        SendMessage message{type, SegmentLease(ToArrayByPool(bytes))};
        std::unique_lock lock(_lock);
        if (IsClosing()) {
            return false;
        }
        _sendQueue.push_back(std::move(message));
        if (std::exchange(_isWriting, true)) {
            return true;
        }
        lock.unlock();
        return Socket->GetLoop().Post([self = shared_from_this()] { self->WriteNext(); });
    }

    void Close() {
        {
            const std::lock_guard lock(_lock);
            BeginClosing();
        }
        Socket->GetLoop().Dispatch([self = shared_from_this()] { self->Drain(); });
    }

    void WaitForDrain() {
        std::unique_lock lock(_lock);
        if (IsClosing() && !Socket->GetLoop().IsCurrent()) {
            _drained.wait_until(lock, *_drainDeadline, [this] { return !_isWriting; });
        }
    }

    const std::unique_ptr<TcpSocket> Socket;
    /// Without compression, which would only lengthen the build.
    websocket::stream<SocketStream, false> Stream{*Socket};

private:
    using Clock = std::chrono::steady_clock;

    // These two need the lock.
    bool IsClosing() const { return _drainDeadline.has_value(); }
    void BeginClosing() { _drainDeadline = _drainDeadline.value_or(Clock::now() + DrainTime); }

    void ReadNext() {
        _received.clear();
        Stream.async_read(_received, [self = shared_from_this()](error_code error, std::size_t) {
            if (!error && self->Deliver()) {
                self->ReadNext();
            } else {
                self->_receiver.OnEnded();
            }
        });
    }

    bool Deliver() {
        const auto type =
            Stream.got_text() ? WebSocketMessageType::Text : WebSocketMessageType::Binary;
        const asio::const_buffer bytes = _received.data();
        try {
            _receiver.OnMessage(type,
                                {static_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            return true;
        } catch (...) {
            return false;
        }
    }

    /// The message stays at the front of the queue while it is written.
    void WriteNext() {
        std::unique_lock lock(_lock);
        if (_sendQueue.empty()) {
            _isWriting = false;
            _drained.notify_all();
            lock.unlock();
            Drain();
            return;
        }
        const SendMessage& message = _sendQueue.front();
        lock.unlock();
        Stream.text(message.Type == WebSocketMessageType::Text);
        const ByteSpan bytes = *message.Buffer;
        Stream.async_write(asio::buffer(bytes.data(), bytes.size()),
                           [self = shared_from_this()](error_code error, std::size_t) {
                               self->FinishWrite(!error);
                           });
    }

    void FinishWrite(bool succeeded) {
        {
            const std::lock_guard lock(_lock);
            if (succeeded) {
                _sendQueue.pop_front();
            } else {
                BeginClosing();
                _sendQueue.clear();
            }
        }
        WriteNext();
        if (!succeeded) {
            _receiver.OnEnded();
        }
    }

    /// Once closing, closes the socket: now if the queue is empty, and else at the deadline.
    void Drain() {
        std::unique_lock lock(_lock);
        if (!IsClosing()) {
            return;
        }
        if (!_isWriting || !Socket->IsConnected()) {
            lock.unlock();
            CloseNow();
            return;
        }
        _timer.expires_at(*_drainDeadline);
        _timer.async_wait([self = shared_from_this()](error_code error) {
            if (!error) {
                self->CloseNow();
            }
        });
    }

    /// The write in progress fails, and takes the queue with it.
    void CloseNow() {
        const std::lock_guard lock(_lock);
        BeginClosing();
        Socket->Close();
        _timer.cancel();
    }

    /// A pong that nobody asked for needs no answer, and keeps a router's entry alive.
    void ScheduleKeepAlive() {
        const std::lock_guard lock(_lock);
        if (IsClosing()) {
            return;
        }
        _timer.expires_after(KeepAliveInterval);
        _timer.async_wait([self = shared_from_this()](error_code error) {
            if (!error) {
                self->Stream.async_pong({}, [self](error_code) { self->ScheduleKeepAlive(); });
            }
        });
    }

    Receiver _receiver;
    beast::flat_buffer _received;
    /// For keeping alive, and then for the drain.
    asio::steady_timer _timer{Socket->GetLoop().GetContext()};

    std::mutex _lock;
    std::condition_variable _drained;
    std::deque<SendMessage> _sendQueue;
    bool _isWriting = false;
    std::optional<Clock::time_point> _drainDeadline;
};

WebSocket::WebSocket(std::unique_ptr<TcpSocket> socket, int receiveBufferSize)
    : _native(std::make_shared<Native>(std::move(socket), receiveBufferSize)) {}

std::shared_ptr<TcpSocket> WebSocket::GetSocket() const {
    return {_native, _native->Socket.get()};
}

void WebSocket::HandshakeAsync(const std::string& host, const std::string& target,
                               Completed completed) {
    _native->Stream.async_handshake(host, target, _native->FinishHandshake(std::move(completed)));
}

void WebSocket::AcceptAsync(const HttpRequestHead& request, Completed completed) {
    websocket::request_type upgrade;
    upgrade.method_string(request.Method);
    upgrade.target(request.Target);
    for (const NameValueCollection::Entry& header : request.Headers) {
        upgrade.set(header.Name, header.GetValue());
    }
    // Beast checks only that a key is there and has at most 24 characters. Rather than answer by
    // hand, a key that is not the Base64 of 16 bytes is swapped here for one of 25 characters,
    // which Beast refuses as it refuses a missing key: status 400 with its reason in the body, and
    // a failed handshake for the caller to log.
    if (const auto key = upgrade.find(beast::http::field::sec_websocket_key);
        key != upgrade.end() && !IsValidKey(key->value())) {
        upgrade.set(beast::http::field::sec_websocket_key, std::string(KeyTextSize + 1, '='));
    }
    _native->Stream.async_accept(upgrade, _native->FinishHandshake(std::move(completed)));
}

void WebSocket::Start(Receiver receiver) {
    _native->Start(std::move(receiver));
}

bool WebSocket::Send(WebSocketMessageType type, ByteSpan message) {
    return _native->Send(type, message);
}

void WebSocket::Close() {
    _native->Close();
}

void WebSocket::WaitForDrain() {
    _native->WaitForDrain();
}

} // namespace Wallkeep::Network
