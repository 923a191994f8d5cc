#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cancellation.h"

namespace Wallkeep::GameMain {

/// Describes one text request.
struct WebRequest {
    static constexpr std::string_view JSON_CONTENT_TYPE = "application/json";

    std::string Url;
    /// The body of a POST.
    std::string RequestData;
    std::string ContentType;
    std::string ContentCharset;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// Sent only when both are set.
    std::string AuthorizationScheme;
    std::string AuthorizationValue;
    /// In seconds, for the whole request and for each silence of the answer; 0 is no limit.
    int Timeout = 0;
    int IdleTimeout = 0;
    /// The most bytes of the answer's text; a longer one fails the request. 0 is no limit.
    std::uint64_t MaxLength = 0;
    /// Names the answer in the errors of these limits: "The version answer is larger than 1 MiB."
    std::string Subject = "The answer";
    /// Nothing about this request is logged.
    bool IgnoreException = false;
};

/// The launcher's HTTP client. Main thread only.
class IWebClient {
public:
    /// Called once, in a later frame; it may be empty. The text is empty after a failure, and what
    /// the callback throws is logged.
    using Completion = std::function<void(bool success, const std::string& text)>;

    virtual ~IWebClient() = default;

    virtual void Get(const WebRequest& request, Completion completed) = 0;
    virtual void Post(const WebRequest& request, Completion completed, CancellationToken token) = 0;

    void Post(const WebRequest& request, Completion completed) {
        Post(request, std::move(completed), {});
    }
};

} // namespace Wallkeep::GameMain
