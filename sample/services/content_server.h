#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sample/services/http_server.h"

namespace Wallkeep::Sample {

/// What can go wrong with one answer.
enum class ContentFault {
    None,
    /// Status 503, with an error page.
    Fail,
    /// Half of the body, then silence.
    Stall,
    /// Half of the body, then a closed connection.
    Truncate,
    /// One byte in the middle is changed.
    Corrupt,
    /// The body comes twice over.
    Oversize,
    /// The whole file, whatever range was asked for.
    IgnoreRange,
};

/// Serves the files of a folder over loopback HTTP. A range of one part ("bytes=first-",
/// "bytes=first-last" or "bytes=-suffix") gets exactly its bytes, or 416 when it lies past the end;
/// a Range header of several parts, or one that is malformed, gets the whole file, and so does a
/// suffix of an empty file.
///
/// It keeps the latest requests for `TakeRequests`, with their bodies cut short, so that however
/// many come they hold little memory.
class ContentServer {
public:
    static constexpr std::size_t MaxKeptRequests = 256;
    /// More than a test's request has, far less than a bundle.
    static constexpr std::size_t MaxKeptBodySize = 16 * 1024;

    explicit ContentServer(std::string folder, int port = 0);

    std::string GetUrl() const { return _server.GetUrl(); }

    /// Spoils the next `count` answers for a path ("/bundles/core"), after the faults added before.
    void AddFault(const std::string& path, ContentFault fault, int count = 1);

    /// The requests received since the last call, oldest first: the latest `MaxKeptRequests`, each
    /// body cut to `MaxKeptBodySize`.
    std::vector<HttpRequest> TakeRequests();

private:
    HttpResponse Answer(const HttpRequest& request);
    ContentFault Record(const HttpRequest& request);

    const std::string _folder;
    std::mutex _mutex;
    std::map<std::string, std::deque<ContentFault>> _faults;
    std::deque<HttpRequest> _requests;
    /// Last, because its threads use the rest.
    HttpServer _server;
};

} // namespace Wallkeep::Sample
