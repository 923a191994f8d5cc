#pragma once

#include <string>
#include <string_view>

#include "base/task.h"
#include "network/http/http_dispatcher.h"

namespace Wallkeep::Network {

/// What requests have in common. Every client shares the dispatcher's connections, and may be
/// dropped while its requests run.
struct HttpClient {
    HttpHeaders DefaultRequestHeaders;
    TimeSpan Timeout = HttpExchange().Timeout;

    HttpExchange MakeGet(std::string url) const;
    /// Without a media type the body goes as plain UTF-8 text.
    HttpExchange MakePost(std::string url, std::string data, std::string_view mediaType,
                          std::string_view mediaCharSet) const;
};

enum class BodyDecoding {
    /// By the charset that the answer declares, UTF-8 without one, and less a byte order mark.
    AsDeclared,
    /// As UTF-8, whatever the answer declares.
    Utf8,
};

/// Starts an exchange, and gives `completed`, through the message looper, its body or else an
/// empty text and its failure.
void ReadAsString(HttpExchange exchange, BodyDecoding decoding,
                  std::function<void(std::string body, std::exception_ptr failure)> completed);

/// Text in, text out. Neither looks at the status: an error page is a result too. The tasks finish
/// on the main thread.
namespace HttpClientExtensions {

Task<std::string> GetStringAsync(const HttpClient& client, std::string url,
                                 CancellationToken token = {});
Task<std::string> PostStringAsync(const HttpClient& client, std::string url, std::string data,
                                  std::string_view mediaType, std::string_view mediaCharSet,
                                  CancellationToken token = {});

} // namespace HttpClientExtensions

} // namespace Wallkeep::Network
