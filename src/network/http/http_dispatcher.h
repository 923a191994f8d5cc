#pragma once

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/cancellation.h"
#include "base/date_time.h"
#include "common/core/singleton.h"
#include "platform/web/http_transfer.h"

namespace Wallkeep::Network {

/// One HTTP request and what takes its answer. The callbacks run on the dispatcher's thread.
struct HttpExchange {
    std::string Url;
    HttpHeaders Headers;
    /// With a body the request is a POST.
    std::optional<std::string> Body;
    TimeSpan Timeout = TimeSpan::FromSeconds(100);
    /// Whether the time-out covers the body too, or only the wait for its start.
    bool TimesBody = true;
    /// Whether a status outside 200 to 299 is a failure.
    bool RequiresSuccess = false;
    CancellationToken Token;

    /// These two may be empty. A throw from either fails the exchange.
    std::function<void(const HttpAnswerHead&)> OnHead;
    std::function<void(std::string_view)> OnData;
    /// Called once, last: with null, or with the failure. A cancellation and a time-out both give
    /// `OperationCanceledException`.
    std::function<void(std::exception_ptr)> OnEnd;
};

/// Runs all of the process's HTTP exchanges on one thread, over one pool of connections.
class HttpDispatcher : public Singleton<HttpDispatcher> {
public:
    HttpDispatcher();
    ~HttpDispatcher();

    /// From any thread. Throws for an address that is not an absolute URL, and for a bad header.
    void Start(HttpExchange exchange);

    /// Drops the exchanges in progress, without a word to their callbacks.
    void StopThreads();

private:
    class Running;

    void Run();
    bool AdmitArrivals(std::list<Running>& running);

    std::unique_ptr<void, void (*)(void*)> _multi;
    std::mutex _mutex;
    std::list<Running> _arrivals;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace Wallkeep::Network
