#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"

struct curl_slist;

namespace Wallkeep {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Throws `ArgumentException` for a line break, by which a value could add headers of its own.
void CheckHttpHeaders(const HttpHeaders& headers);

/// The status line and headers of an answer.
struct HttpAnswerHead {
    /// The name's case does not matter.
    std::optional<std::string> Find(std::string_view name) const;
    std::optional<std::uint64_t> GetContentLength() const;

    /// 0 for a file.
    int Status = 0;
    std::string StatusLine;
    HttpHeaders Headers;
};

/// One request, set up for a libcurl multi handle to drive. It speaks HTTP and HTTPS only, follows
/// redirects and validates certificates. It merely collects what arrives, so that none of its
/// user's code runs inside libcurl.
class HttpTransfer {
public:
    /// With a body it is a POST. `allowsFiles` also admits "file://", though not by a redirect.
    HttpTransfer(const std::string& url, const HttpHeaders& headers,
                 std::optional<std::string> body, bool allowsFiles = false);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* GetEasyHandle() const { return _easy.get(); }

    /// The latest answer's, which is the final one once there is a body or the transfer has ended.
    HttpAnswerHead GetHead() const;
    /// What has arrived since the last call.
    std::string TakeBody() { return std::exchange(_received, {}); }

    /// A body that would grow beyond `maxBytes` ends the transfer with a write error, and its
    /// bytes beyond are dropped. Zero is no limit.
    void LimitBody(std::uint64_t maxBytes) { _maxBodyBytes = maxBytes; }
    /// A silence lasts until this many bytes of body have come since the last one ended.
    void SetStallBytes(std::uint64_t bytes) { _stallBytes = std::max<std::uint64_t>(bytes, 1); }
    bool IsOversized() const { return _isOversized; }

    TimeSpan GetAge() const { return _age.GetElapsed(); }
    TimeSpan GetSilence() const { return _silence.GetElapsed(); }

private:
    static std::size_t CollectBody(char* data, std::size_t, std::size_t size, HttpTransfer* self);
    static std::size_t CollectHeader(char* data, std::size_t, std::size_t size, HttpTransfer* self);

    void AppendHeader(const std::string& line);

    const std::optional<std::string> _body;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<void, void (*)(void*)> _easy;
    HttpAnswerHead _head;
    std::string _received;
    std::uint64_t _bodyBytes = 0;
    std::uint64_t _maxBodyBytes = 0;
    std::uint64_t _stallBytes = 1;
    std::uint64_t _bytesInSilence = 0;
    bool _isOversized = false;
    Stopwatch _age = Stopwatch::StartNew();
    Stopwatch _silence = Stopwatch::StartNew();
};

} // namespace Wallkeep
