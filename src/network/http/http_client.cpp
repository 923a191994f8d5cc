#include "network/http/http_client.h"

#include "base/format.h"
#include "common/messaging/message_looper.h"
#include "network/http/text_encoding.h"

namespace Wallkeep::Network {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// An answer's body, on its way to becoming text.
class Body {
public:
    explicit Body(BodyDecoding decoding) : _decoding(decoding) {}

    void Begin(const HttpAnswerHead& head) {
        _contentType = head.Find("Content-Type").value_or("");
    }
    void Append(std::string_view data) { _bytes += data; }

    std::string Decode() const {
        if (_decoding == BodyDecoding::Utf8) {
            return TextEncoding().Decode(_bytes);
        }
        std::string text = TextEncoding::FromContentType(_contentType).Decode(_bytes);
        if (text.starts_with(ByteOrderMark)) {
            text.erase(0, ByteOrderMark.size());
        }
        return text;
    }

private:
    const BodyDecoding _decoding;
    std::string _contentType;
    std::string _bytes;
};

Task<std::string> ReadAsStringAsync(HttpExchange exchange, CancellationToken token) {
    const TaskCompletionSource<std::string> source;
    exchange.Token = std::move(token);
    const auto complete = [source](std::string body, std::exception_ptr failure) {
        if (failure) {
            source.TrySetException(std::move(failure));
        } else {
            source.TrySetResult(std::move(body));
        }
    };
    ReadAsString(std::move(exchange), BodyDecoding::AsDeclared, complete);
    return source.GetTask();
}

} // namespace

HttpExchange HttpClient::MakeGet(std::string url) const {
    return {.Url = std::move(url), .Headers = DefaultRequestHeaders, .Timeout = Timeout};
}

HttpExchange HttpClient::MakePost(std::string url, std::string data, std::string_view mediaType,
                                  std::string_view mediaCharSet) const {
    if (mediaType.empty()) {
        mediaType = "text/plain";
        mediaCharSet = "utf-8";
    }
    HttpExchange exchange = MakeGet(std::move(url));
    exchange.Body = std::move(data);
    exchange.Headers.emplace_back(
        "Content-Type",
        Format(mediaCharSet.empty() ? "{0}" : "{0}; charset={1}", mediaType, mediaCharSet));
    return exchange;
}

void ReadAsString(HttpExchange exchange, BodyDecoding decoding,
                  std::function<void(std::string, std::exception_ptr)> completed) {
    const auto body = std::make_shared<Body>(decoding);
    exchange.OnHead = [body](const HttpAnswerHead& head) { body->Begin(head); };
    exchange.OnData = [body](std::string_view data) { body->Append(data); };
    exchange.OnEnd = [body, completed = std::move(completed)](std::exception_ptr failure) mutable {
        std::string text = failure ? std::string() : body->Decode();
        MessageLooper::Instance().Post(std::move(completed), std::move(text), std::move(failure),
                                       "");
    };
    HttpDispatcher::Instance().Start(std::move(exchange));
}

Task<std::string> HttpClientExtensions::GetStringAsync(const HttpClient& client, std::string url,
                                                       CancellationToken token) {
    return ReadAsStringAsync(client.MakeGet(std::move(url)), std::move(token));
}

Task<std::string> HttpClientExtensions::PostStringAsync(const HttpClient& client, std::string url,
                                                        std::string data,
                                                        std::string_view mediaType,
                                                        std::string_view mediaCharSet,
                                                        CancellationToken token) {
    return ReadAsStringAsync(
        client.MakePost(std::move(url), std::move(data), mediaType, mediaCharSet),
        std::move(token));
}

} // namespace Wallkeep::Network
