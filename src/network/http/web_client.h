#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/cancellation.h"
#include "platform/web/http_transfer.h"

namespace Wallkeep::Network {

struct WebRequest {
    static constexpr std::string_view JSON_CONTENT_TYPE = "application/json";

    std::string Url;
    /// The body of a POST.
    std::string RequestData;
    /// Empty means plain UTF-8 text.
    std::string ContentType;
    std::string ContentCharset;
    HttpHeaders Headers;
    /// Sent only when both are set.
    std::string AuthorizationScheme;
    std::string AuthorizationValue;
    /// In seconds; 0 or less keeps the default.
    int Timeout = 0;
    /// Keeps failures out of the log.
    bool IgnoreException = false;
};

/// May be empty. The result of a failure is empty.
using WebCallback = std::function<void(bool success, const std::string& result)>;

class IWebClient {
public:
    virtual ~IWebClient() = default;

    virtual void Get(const WebRequest& request, WebCallback completed) = 0;
    virtual void Post(const WebRequest& request, WebCallback completed,
                      CancellationToken token = {}) = 0;
};

/// Requests from any thread, answered through the message looper. A request that cannot even be
/// sent is answered inside the call. A time-out is a failure that is not logged.
namespace WebClient {

/// A status outside 200 to 299 fails. The body is decoded by the charset that the answer declares.
void Get(const WebRequest& request, WebCallback completed);
/// The same, but the body is always read as UTF-8.
void GetByGetByteArray(const WebRequest& request, WebCallback completed);

/// Any status succeeds. The token silences the answer; it does not take the request back.
void Post(const WebRequest& request, WebCallback completed, CancellationToken token = {});

} // namespace WebClient

} // namespace Wallkeep::Network
