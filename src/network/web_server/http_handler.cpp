#include "network/web_server/http_handler.h"

#include "base/worker_thread.h"
#include "common/core/logger.h"
#include "common/core/run_logged.h"
#include "common/messaging/message_looper.h"

namespace Wallkeep::Network {

namespace {

void RespondWithFailure(HttpConnection& connection, const NameValueCollection& headers) {
    HttpResponse response{500, "Internal Server Error", headers};
    try {
        connection.Respond(response);
    } catch (const ArgumentException&) {
        // The handler's headers are what failed.
        response.Headers = {};
        connection.Respond(response);
    }
}

} // namespace

void HttpHandler::Serve(const std::shared_ptr<HttpConnection>& connection,
                        HttpRequest request) const {
    const auto begin = [handler = *this, connection,
                        request = std::move(request)](const std::string& body) {
        const auto run = [handler, connection,
                          context = std::make_shared<HttpContext>(request, body)] {
            Run(handler, connection, context).Forget();
        };
        if (handler._action) {
            MessageLooper::Instance().Post(run);
        } else {
            run();
        }
    };
    // Parsing a large form must hold up neither the other connections nor the main thread.
    connection->ReadBody([begin](std::string body) {
        WorkerThread([begin, body = std::move(body)] {
            RunLogged([&] { begin(body); });
        }).Abandon();
    });
}

Task<> HttpHandler::Run(HttpHandler handler, std::shared_ptr<HttpConnection> connection,
                        std::shared_ptr<HttpContext> context) {
    try {
        if (handler._action) {
            (*handler._action)(*context);
        } else {
            const Task<> task = (*handler._asyncAction)(*context);
            co_await task;
        }
        connection->Respond(context->MakeResponse());
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
        RespondWithFailure(*connection, context->GetResponseHeaders());
    }
}

} // namespace Wallkeep::Network
