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
    connection->ReadBody([handler = *this, connection,
                          request = std::move(request)](const std::string& body) {
        auto run = [handler, connection, context = std::make_shared<HttpContext>(request, body)] {
            Run(handler, connection, context).Forget();
        };
        if (handler._action) {
            MessageLooper::Instance().Post(std::move(run));
        } else {
            WorkerThread([run = std::move(run)] { RunLogged(run); }).Abandon();
        }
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
