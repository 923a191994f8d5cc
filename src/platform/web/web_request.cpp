/*
 * Runs a web request in small steps on the frame loop. Each step lets libcurl work, takes the
 * bytes that came, hands them to the text buffer or the download handler, and then decides whether
 * the request has ended. An ending drops the transfer and records the result; the completion event
 * follows from a later poll. Handler hooks may abort or destroy the request, so code that runs
 * after a hook first checks a weak pointer to the transfer before it touches any member.
 */
#include "platform/web/web_request.h"

#include <curl/curl.h>

#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

namespace {

constexpr int FirstErrorStatus = 400;

constexpr std::uint64_t Kibibyte = 1024;
constexpr std::uint64_t Mebibyte = 1024 * Kibibyte;
constexpr std::uint64_t Gibibyte = 1024 * Mebibyte;

// A limit of zero does not run out, however much time has passed.
bool HasRunOut(TimeSpan elapsed, TimeSpan limit) {
    return limit > TimeSpan() && elapsed >= limit;
}

// Picks the largest unit that divides the size evenly, so nothing is rounded: 2048 gives "2 KiB",
// but 1536 gives "1536 bytes".
std::string DescribeSize(std::uint64_t bytes) {
    if (bytes % Gibibyte == 0) {
        return Format("{0} GiB", bytes / Gibibyte);
    }
    if (bytes % Mebibyte == 0) {
        return Format("{0} MiB", bytes / Mebibyte);
    }
    if (bytes % Kibibyte == 0) {
        return Format("{0} KiB", bytes / Kibibyte);
    }
    return Format("{0} bytes", bytes);
}

} // namespace

/// A transfer that is driven by hand. One step reads a bounded amount from its socket.
class WebRequest::Transfer : public HttpTransfer {
public:
    explicit Transfer(const WebRequestOptions& options)
        : HttpTransfer(options.Url, options.Headers, options.Body, options.AllowsFiles) {
        LimitBody(options.MaxLength);
        SetStallBytes(options.StallBytes);
        if (curl_multi_add_handle(_multi.get(), GetEasyHandle()) != CURLM_OK) {
            throw IOException("A web request could not be started.");
        }
    }

    // The handle has to leave the multi handle before either is cleaned up. This body runs before
    // `_multi` and the base class are destroyed.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), GetEasyHandle()); }

    /// The transfer's outcome, once it has one.
    std::optional<CURLcode> Step() {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &count);
        return message ? std::optional(message->data.result) : std::nullopt;
    }

private:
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
    // A request that is already done keeps its result. Noting the frame makes `Poll` hold back the
    // completion event until a later one.
    if (!IsDone()) {
        _touchedInFrame = FrameLoop::Instance().GetFrameCount();
        Finish(WebResult::ConnectionError, "Request aborted");
    }
}

void WebRequest::Pump() {
    if (!IsDone()) {
        Advance();
    }
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return _head ? _head->Find(name) : std::nullopt;
}

std::optional<std::uint64_t> WebRequest::GetContentLength() const {
    return _head ? _head->GetContentLength() : std::nullopt;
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
        // Unsubscribing first makes the event a single one. Raising it comes last because a
        // handler may destroy the request, after which no member may be used.
        _polling.Reset();
        OnCompleted(*this);
    } else {
        Advance();
    }
}

void WebRequest::Advance() {
    // The transfer is released both by `Finish` and by the request's destruction, so its expiry
    // tells of either without reading a member.
    const std::weak_ptr<Transfer> inProgress = _transfer;
    const std::optional<CURLcode> outcome = _transfer->Step();
    // Read before delivery, since a hook may end the request and take the transfer with it.
    const bool isOversized = _transfer->IsOversized();
    // A successful end is delivered even without data, so that an answer with an empty body still
    // has its head read and its handler told of the headers.
    if (const std::string data = _transfer->TakeBody(); !data.empty() || outcome == CURLE_OK) {
        Deliver(data);
    }
    if (inProgress.expired()) {
        return;
    }

    // Tested before the outcome, because a refused piece also ends the transfer with a write
    // error, which would otherwise be reported as a connection error.
    if (isOversized) {
        FailOversized();
    } else if (!outcome) {
        if (HasRunOut(_transfer->GetAge(), _options.Timeout)) {
            Finish(WebResult::ConnectionError,
                   Format("{0} took longer than {1} s.", _options.Subject,
                          _options.Timeout.GetTotalSeconds()));
        } else if (HasRunOut(_transfer->GetSilence(), _options.IdleTimeout)) {
            Finish(WebResult::ConnectionError, DescribeStall());
        }
    } else if (outcome != CURLE_OK) {
        Finish(WebResult::ConnectionError, curl_easy_strerror(*outcome));
    } else if (GetResponseCode() >= FirstErrorStatus) {
        // The head is present here, since a successful outcome has just passed through `Deliver`.
        Finish(WebResult::ProtocolError, _head->StatusLine);
    } else if (AskHandler([](DownloadHandler& handler) { return handler.CompleteContent(); })) {
        Finish(WebResult::Success, {});
    }
}

void WebRequest::Deliver(std::string_view data) {
    if (!_head) {
        _head = _transfer->GetHead();
        // Fails on the declared length before the handler hears anything: with a limit of 1 MiB, a
        // `Content-Length` of 2 MiB ends the request here. A body without a declared length is
        // still held to the limit as it arrives.
        if (_options.MaxLength > 0 && GetContentLength().value_or(0) > _options.MaxLength) {
            FailOversized();
            return;
        }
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
    // This copy keeps the handler alive while its hook runs, even if the hook destroys the request
    // that owns it.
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
    // An error status takes precedence over the handler's own failure, so a handler that rejects a
    // 404 page yields a protocol error with the status line.
    if (GetResponseCode() >= FirstErrorStatus) {
        Finish(WebResult::ProtocolError, _head->StatusLine);
    } else {
        Finish(WebResult::DataProcessingError, std::move(error));
    }
    return false;
}

std::string WebRequest::DescribeStall() const {
    const double seconds = _options.IdleTimeout.GetTotalSeconds();
    return _options.StallBytes > 1
               ? Format("{0} stalled: fewer than {1} bytes came in {2} s.", _options.Subject,
                        _options.StallBytes, seconds)
               : Format("{0} stalled: nothing came for {1} s.", _options.Subject, seconds);
}

void WebRequest::FailOversized() {
    Finish(WebResult::DataProcessingError,
           Format("{0} is larger than {1}.", _options.Subject, DescribeSize(_options.MaxLength)));
}

void WebRequest::Finish(WebResult result, std::string error) {
    // Dropping the transfer is what tells `Advance` and `AskHandler` that the request has ended.
    // No event is raised here; `Poll` does that.
    _transfer.reset();
    _result = result;
    _error = std::move(error);
}

} // namespace Wallkeep::Engine
