#include "sample/services/report_server.h"

#include "base/callback.h"

namespace Wallkeep::Sample {

ReportServer::ReportServer(int port, std::chrono::milliseconds readTimeout)
    : _server(Bind<&ReportServer::Answer>(this), port, readTimeout) {}

std::vector<Json> ReportServer::GetReports() const {
    const std::lock_guard lock(_mutex);
    std::vector<Json> reports;
    for (const auto& [connection, report] : _reportsByConnection) {
        reports.push_back(report);
    }
    return reports;
}

HttpResponse ReportServer::Answer(const HttpRequest& request) {
    const auto type = request.Headers.find("content-type");
    if (request.Method != "POST" || type == request.Headers.end() ||
        !type->second.starts_with("application/json")) {
        return {.Status = 400, .Body = "Post a JSON document."};
    }
    Json report = Json::Parse(request.Body);
    const std::lock_guard lock(_mutex);
    _reportsByConnection.emplace(request.ConnectionNumber, std::move(report));
    return {};
}

} // namespace Wallkeep::Sample
