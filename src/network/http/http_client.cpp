#include "network/http/http_client.h"

#include "base/format.h"
#include "common/messaging/message_looper.h"

namespace Wallkeep::Network {

namespace {

Task<std::string> ReadAsStringAsync(HttpExchange exchange, CancellationToken token) {
    const TaskCompletionSource<std::string> source;
    exchange.Token = std::move(token);
    ReadAsString(std::move(exchange), [source](std::string body, std::exception_ptr failure) {
        if (failure) {
            source.TrySetException(std::move(failure));
        } else {
            source.TrySetResult(std::move(body));
        }
    });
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

void ReadAsString(HttpExchange exchange,
                  std::function<void(std::string, std::exception_ptr)> completed) {
    const auto body = std::make_shared<std::string>();
    exchange.OnData = [body](std::string_view data) { *body += data; };
    exchange.OnEnd = [body, completed = std::move(completed)](std::exception_ptr failure) mutable {
        MessageLooper::Instance().Post(std::move(completed), std::move(*body), std::move(failure),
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
