#include "network/http/http_dispatcher.h"

#include <curl/curl.h>

#include "base/format.h"
#include "common/core/run_logged.h"
#include "network/sockets/url.h"

namespace Wallkeep::Network {

namespace {

/// How often time-outs are looked at while nothing else happens.
constexpr int BusyPollMilliseconds = 50;
constexpr int IdlePollMilliseconds = 60'000;

} // namespace

class HttpDispatcher::Running {
public:
    Running(HttpExchange exchange, CURLM* multi)
        : _exchange(std::move(exchange)),
          _transfer(_exchange.Url, _exchange.Headers, std::move(_exchange.Body)),
          _multi(multi),
          _wakeOnCancel(_exchange.Token.Register([multi] { curl_multi_wakeup(multi); })) {}

    ~Running() {
        if (_isAdmitted) {
            curl_multi_remove_handle(_multi, _transfer.GetEasyHandle());
        }
    }

    void Admit() {
        _isAdmitted = true;
        if (curl_multi_add_handle(_multi, _transfer.GetEasyHandle()) != CURLM_OK) {
            _outcome = CURLE_FAILED_INIT;
        }
    }

    void Hear(const CURLMsg& message) {
        if (message.easy_handle == _transfer.GetEasyHandle()) {
            _outcome = message.data.result;
        }
    }

    /// Passes on what has arrived. True once the exchange has ended.
    bool Advance() {
        std::exception_ptr failure;
        try {
            if (!Deliver()) {
                return false;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        RunLogged([&] { _exchange.OnEnd(std::move(failure)); });
        return true;
    }

private:
    bool Deliver() {
        _exchange.Token.ThrowIfCancellationRequested();
        const std::string data = _transfer.TakeBody();
        if (!_hasHead && (!data.empty() || _outcome == CURLE_OK)) {
            DeliverHead(_transfer.GetHead());
        }
        if (!data.empty() && _exchange.OnData) {
            _exchange.OnData(data);
        }
        if (_outcome && _outcome != CURLE_OK) {
            throw IOException(curl_easy_strerror(*_outcome));
        }
        const bool isTimed = !_outcome && (_exchange.TimesBody || !_hasHead);
        if (isTimed && _transfer.GetAge() >= _exchange.Timeout) {
            throw OperationCanceledException();
        }
        return _outcome.has_value();
    }

    void DeliverHead(const HttpAnswerHead& head) {
        _hasHead = true;
        if (_exchange.RequiresSuccess && head.Status / 100 != 2) {
            throw IOException(Format("The server answered {0}.", head.StatusLine));
        }
        if (_exchange.OnHead) {
            _exchange.OnHead(head);
        }
    }

    HttpExchange _exchange;
    HttpTransfer _transfer;
    CURLM* _multi;
    CancellationRegistration _wakeOnCancel;
    std::optional<CURLcode> _outcome;
    bool _isAdmitted = false;
    bool _hasHead = false;
};

HttpDispatcher::HttpDispatcher()
    : _multi(curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); }),
      _thread([this] { RunLogged([this] { Run(); }); }) {}

HttpDispatcher::~HttpDispatcher() {
    StopThreads();
}

void HttpDispatcher::Start(HttpExchange exchange) {
    Url::Parse(exchange.Url);
    std::list<Running> arrival;
    arrival.emplace_back(std::move(exchange), _multi.get());

    const std::lock_guard lock(_mutex);
    _arrivals.splice(_arrivals.end(), arrival);
    curl_multi_wakeup(_multi.get());
}

void HttpDispatcher::StopThreads() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    curl_multi_wakeup(_multi.get());
    if (_thread.joinable()) {
        _thread.join();
    }
}

void HttpDispatcher::Run() {
    std::list<Running> running;
    while (AdmitArrivals(running)) {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            for (Running& exchange : running) {
                exchange.Hear(*message);
            }
        }
        running.remove_if([](Running& exchange) { return exchange.Advance(); });
        curl_multi_poll(_multi.get(), nullptr, 0,
                        running.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
    }
}

bool HttpDispatcher::AdmitArrivals(std::list<Running>& running) {
    const std::lock_guard lock(_mutex);
    for (Running& exchange : _arrivals) {
        exchange.Admit();
    }
    running.splice(running.end(), _arrivals);
    return !_isStopping;
}

} // namespace Wallkeep::Network
