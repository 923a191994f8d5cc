#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "sample/services/http_server.h"

namespace Wallkeep::Sample {

/// Stands in for the live-operations service: every request gets the client configuration. It
/// keeps the latest queries for `TakeQueries`, each cut short, so that however many come they hold
/// little memory.
class VersionServer {
public:
    static constexpr std::size_t MaxKeptQueries = 256;
    /// Some times the launcher's.
    static constexpr std::size_t MaxKeptQuerySize = 4 * 1024;

    explicit VersionServer(std::string clientConfigJson, int port = 0);

    std::string GetUrl() const { return _server.GetUrl(); }

    /// The launcher's `ServerUrl` for a version server at that address.
    static std::string MakeRequestFormat(const std::string& url);

    /// Applies to the requests from now on.
    void SetAnswer(HttpResponse answer);

    /// The queries received since the last call, oldest first: the latest `MaxKeptQueries`, each
    /// cut to `MaxKeptQuerySize`.
    std::vector<std::string> TakeQueries();

private:
    HttpResponse Answer(const HttpRequest& request);

    std::mutex _mutex;
    HttpResponse _answer;
    std::deque<std::string> _queries;
    /// Last, because its threads use the rest.
    HttpServer _server;
};

} // namespace Wallkeep::Sample
