#include "launcher/networking/web_client_manager.h"

#include <algorithm>

#include "base/task.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "launcher/common/persistent_component.h"
#include "platform/engine/wait.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain {

namespace {

/// A header that is set again replaces its earlier value.
void SetHeader(Engine::WebRequestOptions& options, const std::string& name, std::string value) {
    std::erase_if(options.Headers,
                  [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    options.Headers.emplace_back(name, std::move(value));
}

Engine::WebRequestOptions MakeOptions(const WebRequest& request) {
    Engine::WebRequestOptions options{.Url = request.Url,
                                      .Timeout = TimeSpan::FromSeconds(request.Timeout),
                                      .IdleTimeout = TimeSpan::FromSeconds(request.IdleTimeout),
                                      .MaxLength = request.MaxLength,
                                      .Subject = request.Subject};
    for (const auto& [name, value] : request.Headers) {
        SetHeader(options, name, value);
    }
    if (!request.AuthorizationScheme.empty() && !request.AuthorizationValue.empty()) {
        SetHeader(options, "Authorization",
                  request.AuthorizationScheme + " " + request.AuthorizationValue);
    }
    return options;
}

void LogFailure(const Engine::WebRequest& request) {
    // Only an error page is shown. What is left of a good answer may hold the tester code.
    const bool hasErrorPage = request.GetResult() == Engine::WebResult::ProtocolError;
    Logger::Instance().LogWarning("{0}\n{1}\n{2}", request.GetUrl(), request.GetError(),
                                  hasErrorPage ? request.GetText() : std::string());
}

Task<> Run(Engine::Object* owner, std::unique_ptr<Engine::WebRequest> request, bool isSilent,
           IWebClient::Completion completed, CancellationToken token) {
    while (!request->IsDone()) {
        if (token.IsCancellationRequested()) {
            request->Abort();
        }
        co_await Engine::NextFrame(owner);
    }

    const bool success = request->GetResult() == Engine::WebResult::Success;
    if (!success && !isSilent) {
        LogFailure(*request);
    }
    try {
        if (completed) {
            completed(success, success ? request->GetText() : std::string());
        }
    } catch (...) {
        if (!isSilent) {
            Logger::Instance().LogException(std::current_exception());
        }
    }
}

} // namespace

IWebClient& WebClientManager::Instance() {
    return PersistentComponent<WebClientManager>::Get("WebClientManager");
}

void WebClientManager::Get(const WebRequest& request, Completion completed) {
    Run(this, std::make_unique<Engine::WebRequest>(MakeOptions(request)), request.IgnoreException,
        std::move(completed), {})
        .Forget();
}

void WebClientManager::Post(const WebRequest& request, Completion completed,
                            CancellationToken token) {
    Engine::WebRequestOptions options = MakeOptions(request);
    options.Body = request.RequestData;
    if (!request.ContentType.empty()) {
        SetHeader(options, "Content-Type",
                  Format(request.ContentCharset.empty() ? "{0}" : "{0};charset={1}",
                         request.ContentType, request.ContentCharset));
    }
    Run(this, std::make_unique<Engine::WebRequest>(std::move(options)), request.IgnoreException,
        std::move(completed), std::move(token))
        .Forget();
}

} // namespace Wallkeep::GameMain
