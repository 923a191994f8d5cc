/*
 * Answers each HTTP request with a file's bytes, and spoils the answer when a fault is queued for
 * its path. Answer first has Record keep the request and take the fault; then ReadRange works out
 * the bounds, Serve builds the response and Spoil applies the fault. The kept requests and the
 * faults are shared under one mutex, which is not held while the file is read.
 */
#include "sample/services/content_server.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/callback.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::Sample {

namespace {

/// The first and last byte of a range, as the header names them.
struct ByteRange {
    std::size_t First = 0;
    std::size_t Last = 0;
};

/// How a request's Range header is answered.
struct RangeAnswer {
    /// None for the whole file.
    std::optional<ByteRange> Range;
    bool IsSatisfiable = true;
};

/// A single range of bytes within a file of `size`. A Range header of several parts, or one that
/// is malformed, is ignored, which a server may do.
RangeAnswer ReadRange(const HttpRequest& request, std::size_t size) {
    constexpr std::string_view Unit = "bytes=";
    const auto header = request.Headers.find("range");
    if (header == request.Headers.end() || !header->second.starts_with(Unit)) {
        return {};
    }
    const std::string_view bounds = Trim(std::string_view(header->second).substr(Unit.size()));
    const std::size_t dash = bounds.find('-');
    if (dash == bounds.npos || bounds.find(',') != bounds.npos) {
        return {};
    }
    const std::string_view first = bounds.substr(0, dash);
    const std::string_view last = bounds.substr(dash + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // With both sides empty, as in "bytes=-", there is nothing to go by. A second dash stays in
    // `last`, so "bytes=1-2-3" fails the digit test.
    const bool isDigits = std::ranges::all_of(first, isDigit) &&
                          std::ranges::all_of(last, isDigit) && !(first.empty() && last.empty());
    const auto firstPos = TryParse<std::size_t>(first);
    const auto lastPos = TryParse<std::size_t>(last);
    // A side that has digits but does not parse is told from an absent one by its text. A backward
    // range such as 7-3 is ignored as well.
    if (!isDigits || (!first.empty() && !firstPos) || (!last.empty() && !lastPos) ||
        (firstPos && lastPos && *lastPos < *firstPos)) {
        return {};
    }
    // Past the checks above, no first position means an empty first side, so `lastPos` holds the
    // suffix length.
    if (!firstPos) {
        // The last `suffix` bytes, or all of a shorter file; of an empty file no range can say
        // that, so it comes whole.
        if (*lastPos == 0) {
            return {.IsSatisfiable = false};
        }
        if (size == 0) {
            return {};
        }
        // Of 100 bytes, a suffix of 30 gives 70 to 99, and one of 500 gives 0 to 99.
        return {.Range = ByteRange{size - std::min(*lastPos, size), size - 1}};
    }
    // This also catches an empty file, so `size - 1` below cannot wrap round. Of 100 bytes,
    // "90-200" and "90-" both give 90 to 99.
    if (*firstPos >= size) {
        return {.IsSatisfiable = false};
    }
    return {.Range = ByteRange{*firstPos, std::min(lastPos.value_or(size - 1), size - 1)}};
}

HttpResponse Serve(std::string_view file, const RangeAnswer& answer) {
    if (!answer.IsSatisfiable) {
        return {.Status = 416, .Headers = {{"Content-Range", Format("bytes */{0}", file.size())}}};
    }
    if (!answer.Range) {
        return {.Body = std::string(file)};
    }
    const auto [first, last] = *answer.Range;
    return {.Status = 206,
            .Body = std::string(file.substr(first, last - first + 1)),
            .Headers = {{"Content-Range", Format("bytes {0}-{1}/{2}", first, last, file.size())}}};
}

void Spoil(HttpResponse& response, ContentFault fault) {
    // Half of what is being served: for a range, half of that range and not of the file.
    const std::size_t half = response.Body.size() / 2;
    if (fault == ContentFault::Fail) {
        response = {.Status = 503, .Body = "Try again later."};
    } else if (fault == ContentFault::Stall || fault == ContentFault::Truncate) {
        response.CutAfter = half;
        response.Stalls = fault == ContentFault::Stall;
    } else if (fault == ContentFault::Corrupt && !response.Body.empty()) {
        // Flips the lowest bit of one byte, so the length stays the same and only the content is
        // wrong.
        response.Body[half] ^= 1;
    } else if (fault == ContentFault::Oversize) {
        response.Body += response.Body;
    }
}

} // namespace

ContentServer::ContentServer(std::string folder, int port)
    : _folder(std::move(folder)), _server(Bind<&ContentServer::Answer>(this), port) {}

void ContentServer::AddFault(const std::string& path, ContentFault fault, int count) {
    // An entry with no faults in it would leave Record calling `front` on an empty queue.
    if (count <= 0) {
        return;
    }
    const std::lock_guard lock(_mutex);
    auto& faults = _faults[path];
    faults.insert(faults.end(), count, fault);
}

std::vector<HttpRequest> ContentServer::TakeRequests() {
    const std::lock_guard lock(_mutex);
    std::vector<HttpRequest> taken(std::make_move_iterator(_requests.begin()),
                                   std::make_move_iterator(_requests.end()));
    _requests.clear();
    return taken;
}

HttpResponse ContentServer::Answer(const HttpRequest& request) {
    // Comes before the file is looked for, so a request that gets 404 is kept too, and uses up a
    // fault.
    const ContentFault fault = Record(request);
    Bytes file;
    try {
        file = ReadAllBytes(JoinInsideFolder(_folder, request.Path.substr(1)));
    } catch (const Exception&) {
        return {.Status = 404, .Body = "Not found."};
    }
    HttpResponse response =
        Serve(AsText(file),
              fault == ContentFault::IgnoreRange ? RangeAnswer() : ReadRange(request, file.size()));
    Spoil(response, fault);
    return response;
}

ContentFault ContentServer::Record(const HttpRequest& request) {
    HttpRequest kept{.Method = request.Method,
                     .Path = request.Path,
                     .Query = request.Query,
                     .Headers = request.Headers,
                     .Body = request.Body.substr(0, MaxKeptBodySize),
                     .ConnectionNumber = request.ConnectionNumber};
    const std::lock_guard lock(_mutex);
    if (_requests.size() == MaxKeptRequests) {
        _requests.pop_front();
    }
    _requests.push_back(std::move(kept));
    // Only the paths given faults have an entry, so that a peer's paths cost nothing.
    const auto found = _faults.find(request.Path);
    if (found == _faults.end()) {
        return ContentFault::None;
    }
    // An entry holds at least one fault: AddFault makes none for a count of 0, and taking the last
    // one erases it below.
    const ContentFault fault = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) {
        _faults.erase(found);
    }
    return fault;
}

} // namespace Wallkeep::Sample
