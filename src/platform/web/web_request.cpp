#include "platform/web/web_request.h"

#include <curl/curl.h>

#include "base/checks.h"
#include "base/clock.h"
#include "base/exception.h"
#include "base/numerics.h"
#include "base/text.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

namespace {

constexpr int FirstErrorStatus = 400;
constexpr long MaxRedirects = 32;

bool HasRunOut(const Stopwatch& watch, TimeSpan limit) {
    return limit > TimeSpan() && watch.GetElapsed() >= limit;
}

} // namespace

/// The libcurl side. Its callbacks only collect, so that none of our callers' code runs inside
/// libcurl. One step reads a bounded amount from a socket.
class WebRequest::Transfer {
public:
    explicit Transfer(const WebRequestOptions& options) {
        if (!_easy || !_multi) {
            throw IOException("A web request could not be made.");
        }
        SetHeaders(options);
        Set(CURLOPT_URL, options.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, options.AllowsFiles ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CollectBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &CollectHeader);
        Set(CURLOPT_HEADERDATA, this);
        if (options.Body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.Body->size()));
            Set(CURLOPT_POSTFIELDS, options.Body->data());
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// The transfer's outcome, once it has one.
    std::optional<CURLcode> Step() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
        return message ? std::optional(message->data.result) : std::nullopt;
    }

    int GetStatus() const {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    std::string Body;
    /// The lines of the latest answer, since a redirect starts another.
    std::vector<std::string> HeaderLines;
    Stopwatch Age = Stopwatch::StartNew();
    Stopwatch Silence = Stopwatch::StartNew();

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    void SetHeaders(const WebRequestOptions& options) {
        const auto append = [&](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        // An empty value switches off what libcurl would add to a POST by itself.
        append("Expect:");
        append("Content-Type:");
        for (const auto& [name, value] : options.Headers) {
            if ((name + value).find_first_of("\r\n") != std::string::npos) {
                throw ArgumentException("A request header holds a line break.");
            }
            append(name + ": " + value);
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    static std::size_t CollectBody(char* data, std::size_t, std::size_t size, Transfer* self) {
        self->Body.append(data, size);
        self->Silence.Restart();
        return size;
    }

    static std::size_t CollectHeader(char* data, std::size_t, std::size_t size, Transfer* self) {
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {
            self->HeaderLines.clear();
        }
        self->HeaderLines.emplace_back(Trim(line));
        self->Silence.Restart();
        return size;
    }

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr,
                                                                         &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(),
                                                                 &curl_multi_cleanup};
};

WebRequest::WebRequest(WebRequestOptions options)
    : _options(std::move(options)),
      _transfer(std::make_shared<Transfer>(_options)),
      _touchedInFrame(FrameLoop::Instance().GetFrameCount()),
      _polling(FrameLoop::Instance().OnUpdate.Subscribe(Bind<&WebRequest::Poll>(this))) {}

WebRequest::~WebRequest() = default;

void WebRequest::Abort() {
    if (!IsDone()) {
        _touchedInFrame = FrameLoop::Instance().GetFrameCount();
        Finish(WebResult::ConnectionError, "Request aborted");
    }
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    if (!_responseHeaders) {
        return std::nullopt;
    }
    for (const std::string_view line : *_responseHeaders) {
        const std::size_t colon = line.find(':');
        if (colon != line.npos && EqualsIgnoreCase(line.substr(0, colon), name)) {
            return std::string(Trim(line.substr(colon + 1)));
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> WebRequest::GetContentLength() const {
    return TryParse<std::uint64_t>(GetResponseHeader("Content-Length").value_or(""));
}

float WebRequest::GetProgress() const {
    if (IsDone()) {
        return 1.0f;
    }
    const auto length = static_cast<float>(GetContentLength().value_or(0));
    return length > 0.0f ? Clamp01(static_cast<float>(_downloadedBytes) / length) : 0.0f;
}

void WebRequest::Poll() {
    if (FrameLoop::Instance().GetFrameCount() == _touchedInFrame) {
        return;
    }
    if (IsDone()) {
        _polling.Reset();
        OnCompleted(*this);
    } else {
        Advance();
    }
}

void WebRequest::Advance() {
    const std::weak_ptr<Transfer> inProgress = _transfer;
    const std::optional<CURLcode> outcome = _transfer->Step();
    if (!_transfer->Body.empty() || outcome == CURLE_OK) {
        Deliver(std::exchange(_transfer->Body, {}));
    }
    if (inProgress.expired()) {
        return;
    }

    if (!outcome) {
        if (HasRunOut(_transfer->Age, _options.Timeout) ||
            HasRunOut(_transfer->Silence, _options.IdleTimeout)) {
            Finish(WebResult::ConnectionError, "Request timeout");
        }
    } else if (outcome != CURLE_OK) {
        Finish(WebResult::ConnectionError, curl_easy_strerror(*outcome));
    } else if (_responseCode >= FirstErrorStatus) {
        Finish(WebResult::ProtocolError, At(*_responseHeaders, 0));
    } else if (AskHandler([](DownloadHandler& handler) { return handler.CompleteContent(); })) {
        Finish(WebResult::Success, {});
    }
}

void WebRequest::Deliver(std::string_view data) {
    if (!_responseHeaders) {
        _responseCode = _transfer->GetStatus();
        _responseHeaders = _transfer->HeaderLines;
        if (!AskHandler([&](DownloadHandler& handler) { return handler.ReceiveHeaders(*this); })) {
            return;
        }
    }
    _downloadedBytes += data.size();
    if (!_options.Handler) {
        _text += data;
    } else if (!data.empty()) {
        AskHandler([&](DownloadHandler& handler) { return handler.ReceiveData(AsBytes(data)); });
    }
}

/// False when the request has ended, and may be gone.
bool WebRequest::AskHandler(FunctionRef<bool(DownloadHandler&)> hook) {
    const std::weak_ptr<Transfer> inProgress = _transfer;
    const std::shared_ptr<DownloadHandler> handler = _options.Handler;
    std::string error = "Failed to receive data";
    try {
        if (!handler || hook(*handler)) {
            return !inProgress.expired();
        }
    } catch (...) {
        error = Describe(std::current_exception()).Message;
    }
    if (inProgress.expired()) {
        return false;
    }
    if (_responseCode >= FirstErrorStatus) {
        Finish(WebResult::ProtocolError, At(*_responseHeaders, 0));
    } else {
        Finish(WebResult::DataProcessingError, std::move(error));
    }
    return false;
}

void WebRequest::Finish(WebResult result, std::string error) {
    _transfer.reset();
    _result = result;
    _error = std::move(error);
}

} // namespace Wallkeep::Engine
