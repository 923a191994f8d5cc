#include "network/http/web_client.h"

#include "base/text.h"
#include "common/core/logger.h"
#include "network/http/http_client.h"

namespace Wallkeep::Network::WebClient {

namespace {

/// Tells the caller, and the log, how one request ended.
struct Reporter {
    void LogFailure() const {
        if (!IsQuiet) {
            Logger::Instance().LogError(FailureFormat, Url);
        }
    }

    void Complete(bool success, const std::string& result) const {
        if (Completed) {
            Completed(success, result);
        }
    }

    void operator()(const std::string& body, const std::exception_ptr& failure) const {
        if (Token.IsCancellationRequested()) {
            return;
        }
        if (!IsQuiet && StatusOf(failure) == TaskStatus::Faulted) {
            LogFailure();
            Logger::Instance().LogException(failure);
        }
        Complete(!failure, body);
    }

    std::string_view FailureFormat;
    std::string Url;
    bool IsQuiet = false;
    WebCallback Completed;
    CancellationToken Token;
};

HttpClient MakeClient(const WebRequest& request) {
    HttpClient client{.DefaultRequestHeaders = request.Headers};
    if (request.Timeout > 0) {
        client.Timeout = TimeSpan::FromSeconds(request.Timeout);
    }
    if (!request.AuthorizationScheme.empty() && !request.AuthorizationValue.empty()) {
        std::erase_if(client.DefaultRequestHeaders, [](const auto& header) {
            return EqualsIgnoreCase(header.first, "Authorization");
        });
        client.DefaultRequestHeaders.emplace_back(
            "Authorization", request.AuthorizationScheme + " " + request.AuthorizationValue);
    }
    return client;
}

void Send(HttpExchange exchange, BodyDecoding decoding, const Reporter& reporter) {
    try {
        ReadAsString(std::move(exchange), decoding, reporter);
    } catch (const Exception&) {
        reporter.LogFailure();
        reporter.Complete(false, {});
    }
}

void SendGet(const WebRequest& request, BodyDecoding decoding, WebCallback completed,
             std::string_view failureFormat) {
    HttpExchange exchange = MakeClient(request).MakeGet(request.Url);
    exchange.RequiresSuccess = true;
    Send(std::move(exchange), decoding,
         {failureFormat, request.Url, request.IgnoreException, std::move(completed)});
}

} // namespace

void Get(const WebRequest& request, WebCallback completed) {
    SendGet(request, BodyDecoding::AsDeclared, std::move(completed), "WebClient.Get failed: {0}");
}

void GetByGetByteArray(const WebRequest& request, WebCallback completed) {
    SendGet(request, BodyDecoding::Utf8, std::move(completed),
            "WebClient.GetByGetByteArray failed: {0}");
}

void Post(const WebRequest& request, WebCallback completed, CancellationToken token) {
    Send(MakeClient(request).MakePost(request.Url, request.RequestData, request.ContentType,
                                      request.ContentCharset),
         BodyDecoding::AsDeclared,
         {"WebClient.Post failed: {0}", request.Url, request.IgnoreException, std::move(completed),
          std::move(token)});
}

} // namespace Wallkeep::Network::WebClient
