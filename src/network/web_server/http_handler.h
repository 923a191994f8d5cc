#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "base/task.h"
#include "base/unique_action.h"
#include "network/web_server/http_context.h"

namespace Wallkeep::Network {

/// Answers the requests for one path. It is made from any callable that takes an `IHttpContext&`:
///
/// - One that returns a `Task<>` starts on a thread of the request's own, and the answer leaves
///   when the task ends. Several may run at once.
/// - Any other runs on the main thread, through the message looper, and may touch the game.
///
/// A failure is logged and answered with status 500 and no body.
class HttpHandler {
public:
    HttpHandler() = default;
    HttpHandler(std::nullptr_t) {}

    template <std::invocable<IHttpContext&> F>
    HttpHandler(F handler) {
        if (IsEmptyCallable(handler)) {
            return;
        }
        if constexpr (std::same_as<std::invoke_result_t<F&, IHttpContext&>, Task<>>) {
            _asyncAction = std::make_shared<AsyncAction>(std::move(handler));
        } else {
            _action = std::make_shared<Action>(std::move(handler));
        }
    }

    explicit operator bool() const { return _action || _asyncAction; }

    /// Reads the body, runs the callable and answers. Called on the connection's thread.
    void Serve(const std::shared_ptr<HttpConnection>& connection, HttpRequest request) const;

private:
    using Action = std::function<void(IHttpContext&)>;
    using AsyncAction = std::function<Task<>(IHttpContext&)>;

    static Task<> Run(HttpHandler handler, std::shared_ptr<HttpConnection> connection,
                      std::shared_ptr<HttpContext> context);

    // Shared with the requests in progress, which outlast an unregistration.
    std::shared_ptr<Action> _action;
    std::shared_ptr<AsyncAction> _asyncAction;
};

} // namespace Wallkeep::Network
