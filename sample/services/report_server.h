#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "base/json.h"
#include "sample/services/http_server.h"

namespace Wallkeep::Sample {

/// Stands in for the endpoint of operation reports. It keeps the latest JSON documents posted to
/// it, as many as fit in `MaxKeptSize` bytes of compact text, so that however many come, they hold
/// no more memory than that. A body that is no JSON gets status 400.
class ReportServer {
public:
    /// Some thousands of the launcher's reports.
    static constexpr std::size_t MaxKeptSize = 1024 * 1024;

    explicit ReportServer(int port = 0, HttpServerLimits limits = {});

    std::string GetUrl() const { return _server.GetUrl(); }

    /// Those kept, in the order in which their connections were opened.
    std::vector<Json> GetReports() const;

private:
    HttpResponse Answer(const HttpRequest& request);

    mutable std::mutex _mutex;
    /// Their compact text, which holds far less than their parsed values.
    std::map<std::uint64_t, std::string> _reportsByConnection;
    std::size_t _keptSize = 0;
    /// Last, because its threads use the rest.
    HttpServer _server;
};

} // namespace Wallkeep::Sample
