#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/event.h"
#include "base/function_ref.h"
#include "platform/web/http_transfer.h"

namespace Wallkeep::Engine {

class WebRequest;

/// Takes an answer's body piece by piece, on the main thread. A hook that returns false or throws
/// fails the request. Hooks may abort or destroy the request.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// The final answer's status and headers are in, whatever that status is.
    virtual bool ReceiveHeaders(const WebRequest& request) = 0;
    virtual bool ReceiveData(ByteSpan data) = 0;
    /// The whole body has arrived, under a status below 400.
    virtual bool CompleteContent() { return true; }
};

enum class WebResult {
    InProgress,
    Success,
    /// No complete answer: no connection, a refused certificate, a time-out, an abort.
    ConnectionError,
    /// A status of 400 or more.
    ProtocolError,
    /// The download handler gave up, or the body is longer than the request's limit.
    DataProcessingError,
};

struct WebRequestOptions {
    std::string Url;
    HttpHeaders Headers;
    /// With a body the request is a POST, and without one a GET.
    std::optional<std::string> Body;
    /// Limits on the whole request and on each silence, in real time. Zero is no limit.
    TimeSpan Timeout;
    TimeSpan IdleTimeout;
    /// A silence goes on until this many bytes of body have come, so that a trickle is one too.
    std::uint64_t StallBytes = 1;
    /// The most bytes of the body, whether it is kept or handed to a handler. An answer that says
    /// it is longer fails at its head. Zero is no limit.
    std::uint64_t MaxLength = 0;
    /// Names the answer in the errors of these limits: "The answer is larger than 1 MiB."
    std::string Subject = "The answer";
    /// Without a handler the body is kept in memory.
    std::shared_ptr<DownloadHandler> Handler;
    /// Also accepts a "file://" address, for what ships with the application. Never set it for an
    /// address that came from outside.
    bool AllowsFiles = false;
};

/// One HTTP or HTTPS request, which advances once in each engine frame. It follows redirects and
/// validates certificates. Destroying it cancels it, silently. Main thread only.
class WebRequest {
public:
    /// Raised once, by a later frame than the one that sent or aborted the request. A handler may
    /// destroy the request.
    Event<WebRequest&> OnCompleted;

    /// Sends the request. A line break in a header is an `ArgumentException`; a bad address is a
    /// connection error.
    explicit WebRequest(WebRequestOptions options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// Ends a request in progress with a connection error. Its handler hears no more.
    void Abort();
    /// Advances a request in progress now, for a caller that cannot wait for the next frame.
    void Pump();

    const std::string& GetUrl() const { return _options.Url; }
    WebResult GetResult() const { return _result; }
    bool IsDone() const { return _result != WebResult::InProgress; }
    /// Empty unless the request has failed.
    const std::string& GetError() const { return _error; }

    /// 0 before the answer, and for a file.
    int GetResponseCode() const { return _head ? _head->Status : 0; }
    /// The name's case does not matter.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    std::optional<std::uint64_t> GetContentLength() const;
    std::uint64_t GetDownloadedBytes() const { return _downloadedBytes; }
    /// From 0 to 1; 0 until the end when the length is unknown.
    float GetProgress() const;
    /// The body so far. Empty with a download handler.
    const std::string& GetText() const { return _text; }

private:
    class Transfer;

    void Poll();
    void Advance();
    void Deliver(std::string_view data);
    bool AskHandler(FunctionRef<bool(DownloadHandler&)> hook);
    std::string DescribeStall() const;
    void FailOversized();
    void Finish(WebResult result, std::string error);

    WebRequestOptions _options;
    /// Null once the request is done. Shared so that a step can tell when a hook has ended it.
    std::shared_ptr<Transfer> _transfer;
    WebResult _result = WebResult::InProgress;
    std::string _error;
    std::optional<HttpAnswerHead> _head;
    std::uint64_t _downloadedBytes = 0;
    std::string _text;
    /// The frame that sent or aborted the request.
    std::int64_t _touchedInFrame = 0;
    Subscription _polling;
};

} // namespace Wallkeep::Engine
