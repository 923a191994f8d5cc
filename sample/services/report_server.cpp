/*
 * Keeps posted JSON documents as compact text within a byte budget. The server's connection
 * threads call Answer, which checks, parses and stores a document, and GetReports parses the kept
 * text again for its caller. One mutex guards the map together with its running size.
 */
#include "sample/services/report_server.h"

#include "base/callback.h"
#include "base/exception.h"

namespace Wallkeep::Sample {

ReportServer::ReportServer(int port, HttpServerLimits limits)
    : _server(Bind<&ReportServer::Answer>(this), port, limits) {}

std::vector<Json> ReportServer::GetReports() const {
    const std::lock_guard lock(_mutex);
    std::vector<Json> reports;
    for (const auto& [connection, report] : _reportsByConnection) {
        reports.push_back(Json::Parse(report));
    }
    return reports;
}

HttpResponse ReportServer::Answer(const HttpRequest& request) {
    const auto type = request.Headers.find("content-type");
    if (request.Method != "POST" || type == request.Headers.end() ||
        !type->second.starts_with("application/json")) {
        return {.Status = 400, .Body = "Post a JSON document."};
    }
    std::string report;
    try {
        // Parsing comes before the lock, so a long document holds up no other thread.
        report = Json::Parse(request.Body).ToString();
    } catch (const InvalidDataException&) {
        // Malformed, not UTF-8, or nested too deeply.
        return {.Status = 400, .Body = "The document is not valid JSON."};
    }
    const std::lock_guard lock(_mutex);
    // Read before the move below, which may leave the string empty.
    const std::size_t size = report.size();
    if (_reportsByConnection.emplace(request.ConnectionNumber, std::move(report)).second) {
        _keptSize += size;
    }
    // The oldest go first; one larger than the whole allowance does not stay at all.
    while (_keptSize > MaxKeptSize) {
        // With 1,000,000 bytes kept, 100,000 more exceed 1,048,576, so the report with the lowest
        // connection number goes, even if it arrived last.
        const auto oldest = _reportsByConnection.begin();
        _keptSize -= oldest->second.size();
        _reportsByConnection.erase(oldest);
    }
    return {};
}

} // namespace Wallkeep::Sample
