#include "network/web_server/http_connection.h"

#include <array>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "network/sockets/io_thread.h"
#include "network/sockets/tcp_socket.h"
#include "platform/web/http_transfer.h"

namespace Wallkeep::Network {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

using RequestParser = http::request_parser<http::empty_body>;

constexpr std::string_view EndOfHead = "\r\n\r\n";
constexpr std::string_view ContinueAnswer = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr unsigned Http11 = 11;
/// Closing on unread input resets the connection, which can cost the client the answer.
constexpr std::chrono::seconds LingerTime(2);

/// Throws `FormatException` for a target or a Host header that makes no URL.
Url MakeUrl(const HttpRequest& request) {
    if (!request.Target.starts_with('/')) {
        return Url::Parse(request.Target);
    }
    const std::string host = request.Headers.Get("Host").value_or(
        request.LocalEndPoint.value_or(IPEndPoint()).ToString());
    if (host.empty() || host.find_first_of("/?#@") != std::string::npos) {
        throw FormatException("The Host header is malformed.");
    }
    return Url::Parse("http://" + host + request.Target);
}

bool IsWebSocketUpgrade(const http::request<http::empty_body>& head) {
    return head.version() == Http11 && head.method() == http::verb::get &&
           http::token_list(head[http::field::connection]).exists("upgrade") &&
           http::token_list(head[http::field::upgrade]).exists("websocket");
}

/// The status line, and the headers except those that delimit the body.
std::string FormatHead(const HttpResponse& response) {
    if (response.StatusCode < 100 || response.StatusCode > 999) {
        throw ArgumentOutOfRangeException(Format("{0} is not a status.", response.StatusCode));
    }
    CheckHttpHeaders({{"Status", response.StatusDescription}});
    std::string head =
        Format("HTTP/1.1 {0} {1}\r\n", response.StatusCode, response.StatusDescription);
    for (const auto& [name, values] : response.Headers) {
        if (EqualsIgnoreCase(name, "Content-Length") ||
            EqualsIgnoreCase(name, "Transfer-Encoding")) {
            continue;
        }
        for (const std::string& value : values) {
            CheckHttpHeaders({{name, value}});
            head += name + ": " + value + "\r\n";
        }
    }
    return head;
}

bool AllowsBody(int status) {
    return status >= 200 && status != 204 && status != 304;
}

class ParsingConnection final : public HttpConnection,
                                public std::enable_shared_from_this<ParsingConnection> {
public:
    ParsingConnection(std::shared_ptr<IoLoop> loop, std::unique_ptr<TcpSocket> socket,
                      RequestHandler handler, std::chrono::milliseconds headTimeout)
        : _loop(std::move(loop)),
          _socket(std::move(socket)),
          _handler(std::move(handler)),
          _headTimeout(headTimeout) {}

    void BeginRequest() {
        _exchange = {};
        CloseAfter(_headTimeout);
        ReadHead();
    }

    void ReadBody(std::function<void(std::string)> completed) override {
        auto read = [this, completed = std::move(completed)] { ReadRestOfBody(completed); };
        if (_exchange.ExpectsContinue) {
            Write(std::string(ContinueAnswer), std::move(read));
        } else {
            read();
        }
    }

    void Respond(const HttpResponse& response) override {
        const bool isLast = !_exchange.KeepsAlive || _exchange.UnreadBodySize > 0;
        std::string answer = FormatHead(response);
        if (isLast) {
            answer += "Connection: close\r\n";
        }
        const bool hasBody = AllowsBody(response.StatusCode);
        answer += hasBody ? Format("Content-Length: {0}\r\n\r\n", response.Body.size()) : "\r\n";
        if (hasBody && !_exchange.IsHeadRequest) {
            answer += response.Body;
        }
        _loop->Post([self = shared_from_this(), answer = std::move(answer), isLast]() mutable {
            self->Write(std::move(answer),
                        [&self = *self, isLast] { isLast ? self.Linger() : self.BeginRequest(); });
        });
    }

    std::unique_ptr<TcpSocket> TakeSocket() override { return std::move(_socket); }

    void Close() override {
        _isClosed = true;
        _timer.cancel();
        if (_socket) {
            _socket->Close();
        }
    }

private:
    /// What the answer needs to know of its request.
    struct Exchange {
        bool KeepsAlive = false;
        bool IsHeadRequest = false;
        bool ExpectsContinue = false;
        std::size_t UnreadBodySize = 0;
    };

    void ReadHead() {
        const std::size_t end = std::string_view(_received).substr(0, MaxHeadSize).find(EndOfHead);
        if (end != std::string::npos) {
            _timer.cancel();
            ParseHead(TakeReceived(end + EndOfHead.size()));
        } else if (_received.size() >= MaxHeadSize) {
            Respond({431, "Request Header Fields Too Large"});
        } else {
            ReadMore([this](bool hasRead) { hasRead ? ReadHead() : Close(); });
        }
    }

    void ParseHead(const std::string& text) {
        RequestParser parser;
        parser.header_limit(MaxHeadSize);
        parser.body_limit(MaxBodySize);
        error_code error;
        parser.put(asio::buffer(text), error);
        // Some versions of Beast lose their own verdict on the length when they stop at the head.
        if (error == http::error::body_limit ||
            (!error && parser.content_length().value_or(0) > MaxBodySize)) {
            Respond({413, "Payload Too Large"});
        } else if (auto request = error ? std::nullopt : TryMakeRequest(parser.get())) {
            NoteExchange(parser);
            _handler(shared_from_this(), std::move(*request));
        } else {
            Respond({400, "Bad Request"});
        }
    }

    std::optional<HttpRequest> TryMakeRequest(const RequestParser::value_type& head) const {
        HttpRequest request;
        request.Method = std::string(head.method_string());
        request.Target = std::string(head.target());
        for (const auto& field : head) {
            request.Headers.Add(std::string(field.name_string()), std::string(field.value()));
        }
        request.RemoteEndPoint = _remoteEndPoint;
        request.LocalEndPoint = _localEndPoint;
        request.IsWebSocketUpgrade = IsWebSocketUpgrade(head);
        try {
            request.Url = MakeUrl(request);
        } catch (const FormatException&) {
            return std::nullopt;
        }
        return request;
    }

    void NoteExchange(const RequestParser& parser) {
        const auto& head = parser.get();
        // A body of undeclared length is never read, so no request can be found behind it.
        _exchange.KeepsAlive = head.version() == Http11 && head.keep_alive() &&
                               head.count(http::field::transfer_encoding) == 0;
        _exchange.IsHeadRequest = head.method() == http::verb::head;
        _exchange.ExpectsContinue =
            boost::beast::iequals(head[http::field::expect], "100-continue");
        _exchange.UnreadBodySize = parser.content_length().value_or(0);
    }

    void ReadRestOfBody(const std::function<void(std::string)>& completed) {
        if (_received.size() >= _exchange.UnreadBodySize) {
            completed(TakeReceived(std::exchange(_exchange.UnreadBodySize, 0)));
            return;
        }
        ReadMore([this, completed](bool hasRead) {
            hasRead ? ReadRestOfBody(completed) : completed({});
        });
    }

    void Linger() {
        _socket->EndWriting();
        CloseAfter(LingerTime);
        Discard();
    }

    void Discard() {
        _received.clear();
        ReadMore([this](bool hasRead) { hasRead ? Discard() : Close(); });
    }

    std::string TakeReceived(std::size_t count) {
        std::string rest = _received.substr(count);
        _received.resize(count);
        return std::exchange(_received, std::move(rest));
    }

    /// `next` learns whether the stream goes on. It is not called once closed.
    void ReadMore(std::function<void(bool)> next) {
        _socket->ReadSomeAsync(
            _chunk, [self = shared_from_this(), next = std::move(next)](std::size_t count) {
                self->_received += AsText(ByteSpan(self->_chunk).first(count));
                if (!self->_isClosed) {
                    next(count > 0);
                }
            });
    }

    /// `next` is called only when all was written and the connection is still open.
    void Write(std::string bytes, std::function<void()> next) {
        _beingWritten = std::move(bytes);
        _socket->WriteAsync(AsBytes(_beingWritten),
                            [self = shared_from_this(), next = std::move(next)](bool succeeded) {
                                succeeded && !self->_isClosed ? next() : self->Close();
                            });
    }

    void CloseAfter(std::chrono::milliseconds delay) {
        _timer.expires_after(delay);
        _timer.async_wait([self = shared_from_this()](error_code error) {
            if (!error) {
                self->Close();
            }
        });
    }

    const std::shared_ptr<IoLoop> _loop;
    std::unique_ptr<TcpSocket> _socket;
    const std::optional<IPEndPoint> _remoteEndPoint = _socket->GetRemoteEndPoint();
    const std::optional<IPEndPoint> _localEndPoint = _socket->GetLocalEndPoint();
    const RequestHandler _handler;
    const std::chrono::milliseconds _headTimeout;
    asio::steady_timer _timer{_loop->GetContext()};
    bool _isClosed = false;

    Exchange _exchange;
    std::array<std::uint8_t, 16 * 1024> _chunk{};
    std::string _received;
    std::string _beingWritten;
};

} // namespace

std::string HttpRequest::GetRemoteRealIp() const {
    const std::string forwarded = Headers.Get("X-Forwarded-For").value_or("");
    if (const std::string_view first = Trim(Split(forwarded, ',').front()); !first.empty()) {
        return std::string(first);
    }
    return RemoteEndPoint ? RemoteEndPoint->Address.ToString() : std::string();
}

std::shared_ptr<HttpConnection> HttpConnection::Start(std::shared_ptr<IoLoop> loop,
                                                      std::unique_ptr<TcpSocket> socket,
                                                      RequestHandler handler,
                                                      std::chrono::milliseconds headTimeout) {
    auto connection = std::make_shared<ParsingConnection>(std::move(loop), std::move(socket),
                                                          std::move(handler), headTimeout);
    connection->BeginRequest();
    return connection;
}

} // namespace Wallkeep::Network
