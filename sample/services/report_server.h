#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/json.h"
#include "sample/services/http_server.h"

namespace Wallkeep::Sample {

/// Stands in for the endpoint of operation reports: it keeps each JSON document posted to it.
class ReportServer {
public:
    explicit ReportServer(int port = 0,
                          std::chrono::milliseconds readTimeout = HttpServer::DefaultReadTimeout);

    std::string GetUrl() const { return _server.GetUrl(); }

    /// In the order in which their connections were opened.
    std::vector<Json> GetReports() const;

private:
    HttpResponse Answer(const HttpRequest& request);

    mutable std::mutex _mutex;
    std::map<std::uint64_t, Json> _reportsByConnection;
    /// Last, because its threads use the rest.
    HttpServer _server;
};

} // namespace Wallkeep::Sample
