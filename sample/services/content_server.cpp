#include "sample/services/content_server.h"

#include <utility>

#include "base/callback.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::Sample {

namespace {

std::optional<std::size_t> GetRangeStart(const HttpRequest& request) {
    constexpr std::string_view Unit = "bytes=";
    const auto header = request.Headers.find("range");
    if (header == request.Headers.end() || !header->second.starts_with(Unit)) {
        return std::nullopt;
    }
    return TryParse<std::size_t>(
        Split(std::string_view(header->second).substr(Unit.size()), '-').front());
}

HttpResponse Serve(std::string_view file, std::optional<std::size_t> start) {
    if (!start) {
        return {.Body = std::string(file)};
    }
    if (*start >= file.size()) {
        return {.Status = 416, .Headers = {{"Content-Range", Format("bytes */{0}", file.size())}}};
    }
    return {.Status = 206,
            .Body = std::string(file.substr(*start)),
            .Headers = {{"Content-Range",
                         Format("bytes {0}-{1}/{2}", *start, file.size() - 1, file.size())}}};
}

void Spoil(HttpResponse& response, ContentFault fault) {
    const std::size_t half = response.Body.size() / 2;
    if (fault == ContentFault::Fail) {
        response = {.Status = 503, .Body = "Try again later."};
    } else if (fault == ContentFault::Stall || fault == ContentFault::Truncate) {
        response.CutAfter = half;
        response.Stalls = fault == ContentFault::Stall;
    } else if (fault == ContentFault::Corrupt && !response.Body.empty()) {
        response.Body[half] ^= 1;
    } else if (fault == ContentFault::Oversize) {
        response.Body += response.Body;
    }
}

} // namespace

ContentServer::ContentServer(std::string folder, int port)
    : _folder(std::move(folder)), _server(Bind<&ContentServer::Answer>(this), port) {}

void ContentServer::AddFault(const std::string& path, ContentFault fault, int count) {
    const std::lock_guard lock(_mutex);
    auto& faults = _faults[path];
    faults.insert(faults.end(), count, fault);
}

std::vector<HttpRequest> ContentServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

HttpResponse ContentServer::Answer(const HttpRequest& request) {
    const ContentFault fault = Record(request);
    Bytes file;
    try {
        file = ReadAllBytes(JoinInsideFolder(_folder, request.Path.substr(1)));
    } catch (const Exception&) {
        return {.Status = 404, .Body = "Not found."};
    }
    HttpResponse response = Serve(
        AsText(file), fault == ContentFault::IgnoreRange ? std::nullopt : GetRangeStart(request));
    Spoil(response, fault);
    return response;
}

ContentFault ContentServer::Record(const HttpRequest& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
    auto& faults = _faults[request.Path];
    if (faults.empty()) {
        return ContentFault::None;
    }
    const ContentFault fault = faults.front();
    faults.pop_front();
    return fault;
}

} // namespace Wallkeep::Sample
