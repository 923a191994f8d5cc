#include "network/sockets/url.h"

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "base/exception.h"
#include "base/text.h"

namespace Wallkeep::Network {

namespace {

std::optional<std::string> GetPart(CURLU& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(&url, part, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text;
}

} // namespace

Url Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(),
                                CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        // Not quoted: a URL may carry a password or a token.
        throw FormatException("The URL is malformed.");
    }

    Url url;
    url.Scheme = ToLower(GetPart(*parsed, CURLUPART_SCHEME).value_or(""));
    url.Host = GetPart(*parsed, CURLUPART_HOST).value_or("");
    if (url.Host.starts_with('[')) {
        url.Host = url.Host.substr(1, url.Host.size() - 2);
    }
    url.Port = TryParse<int>(GetPart(*parsed, CURLUPART_PORT).value_or("")).value_or(NoPort);
    url.PathAndQuery = GetPart(*parsed, CURLUPART_PATH).value_or("/");
    if (const auto query = GetPart(*parsed, CURLUPART_QUERY)) {
        url.PathAndQuery += "?" + *query;
    }
    return url;
}

std::string Url::GetAuthority() const {
    const std::string host = Host.find(':') == std::string::npos ? Host : "[" + Host + "]";
    return Port == NoPort ? host : host + ":" + std::to_string(Port);
}

std::string_view Url::GetPath() const {
    return std::string_view(PathAndQuery).substr(0, PathAndQuery.find('?'));
}

std::string_view Url::GetQuery() const {
    const std::size_t mark = PathAndQuery.find('?');
    return mark == std::string::npos ? "" : std::string_view(PathAndQuery).substr(mark + 1);
}

} // namespace Wallkeep::Network
