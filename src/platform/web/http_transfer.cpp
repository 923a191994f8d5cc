/*
 * Wraps a libcurl easy handle as one request and gathers its answer. The constructor checks the
 * headers, builds the header list and sets the options; whoever drives the handle then makes
 * libcurl call the two static callbacks, which fill the head, the body buffer, the byte counts and
 * the silence clock. libcurl holds pointers to this object, its body and its header list, so all
 * three must stay in place while the handle is in use.
 */
#include "platform/web/http_transfer.h"

#include <curl/curl.h>

#include "base/exception.h"
#include "base/text.h"

namespace Wallkeep {

namespace {

constexpr long MaxRedirects = 32;

} // namespace

void CheckHttpHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            throw ArgumentException("A header holds a line break.");
        }
    }
}

std::optional<std::string> HttpAnswerHead::Find(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        if (EqualsIgnoreCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> HttpAnswerHead::GetContentLength() const {
    return TryParse<std::uint64_t>(Find("Content-Length").value_or(""));
}

HttpTransfer::HttpTransfer(const std::string& url, const HttpHeaders& headers,
                           std::optional<std::string> body, bool allowsFiles)
    : _body(std::move(body)),
      _headers(nullptr, &curl_slist_free_all),
      _easy(curl_easy_init(), &curl_easy_cleanup) {
    if (!_easy) {
        throw IOException("A web request could not be made.");
    }
    CheckHttpHeaders(headers);
    // An empty value switches off what libcurl would add to a POST by itself.
    AppendHeader("Expect:");
    AppendHeader("Content-Type:");
    for (const auto& [name, value] : headers) {
        // "Name;" is how libcurl is asked to send a header without a value.
        AppendHeader(Trim(value).empty() ? name + ";" : name + ": " + value);
    }

    // `curl_easy_setopt` is variadic and converts nothing, so a number must already have the type
    // libcurl reads: `1L`, not `1`.
    const auto set = [&](CURLoption option, auto value) {
        curl_easy_setopt(_easy.get(), option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HTTPHEADER, _headers.get());
    set(CURLOPT_PROTOCOLS_STR, allowsFiles ? "http,https,file" : "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &CollectBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &CollectHeader);
    set(CURLOPT_HEADERDATA, this);
    // libcurl does not copy the body. `_body` is declared before `_easy`, so it outlives the
    // handle, and the explicit size lets it hold zero bytes.
    if (_body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body->size()));
        set(CURLOPT_POSTFIELDS, _body->data());
    }
}

HttpAnswerHead HttpTransfer::GetHead() const {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpAnswerHead head = _head;
    head.Status = static_cast<int>(status);
    return head;
}

std::size_t HttpTransfer::CollectBody(char* data, std::size_t, std::size_t size,
                                      HttpTransfer* self) {
    // Subtracting from the limit avoids the overflow that adding could cause. With a limit of 10
    // and 8 bytes taken, a piece of 3 exceeds the remaining 2 and is refused whole; returning 0
    // for it makes libcurl end the transfer.
    if (self->_maxBodyBytes > 0 && size > self->_maxBodyBytes - self->_bodyBytes) {
        self->_isOversized = true;
        return 0;
    }
    self->_bodyBytes += size;
    self->_received.append(data, size);
    self->_bytesInSilence += size;
    if (self->_bytesInSilence >= self->_stallBytes) {
        self->_bytesInSilence = 0;
        self->_silence.Restart();
    }
    return size;
}

std::size_t HttpTransfer::CollectHeader(char* data, std::size_t, std::size_t size,
                                        HttpTransfer* self) {
    const std::string_view line = Trim({data, size});
    // Every answer in a redirect chain starts with a status line. Replacing the whole head here
    // keeps an earlier answer's headers out of the later one.
    if (line.starts_with("HTTP/")) {
        self->_head = {.StatusLine = std::string(line)};
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        self->_head.Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
    self->_silence.Restart();
    return size;
}

void HttpTransfer::AppendHeader(const std::string& line) {
    // Appending returns the head of the list, so ownership is released for the call and taken back
    // with the result.
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
}

} // namespace Wallkeep
