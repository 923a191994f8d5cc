#include "common/messaging/message_looper.h"

#include "base/cancellation.h"
#include "base/clock.h"
#include "base/finally.h"
#include "common/core/logger.h"
#include "common/timers/alarm_clock.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr int Never = -1;

void PostAfter(MessageLooper& looper, int delay, UniqueAction action, std::string_view name,
               CancellationToken token) {
    if (delay < Never) {
        throw ArgumentOutOfRangeException("millisecondsDelay must be -1, 0 or positive.");
    }
    if (delay == 0) {
        looper.Post(std::move(action), name);
    } else if (delay != Never) {
        AlarmClock::Instance().Set(delay, [&looper, action = std::move(action),
                                           name = std::string(name), token]() mutable {
            if (!token.IsCancellationRequested()) {
                looper.Post(std::move(action), name);
            }
        });
    }
}

} // namespace

void MessageLooper::Post(UniqueAction action, std::string_view name) {
    if (!action) {
        return;
    }
    const std::lock_guard lock(_mutex);
    if (_freeInvokers.empty()) {
        _freeInvokers.emplace_back();
    }
    _freeInvokers.front().Name = name;
    _freeInvokers.front().Action = std::move(action);
    _invokerQueue.splice(_invokerQueue.end(), _freeInvokers, _freeInvokers.begin());
    _changed.notify_one();
}

void MessageLooper::DelayPost(int millisecondsDelay, UniqueAction action, std::string_view name) {
    PostAfter(*this, millisecondsDelay, std::move(action), name, {});
}

std::shared_ptr<CancellationTokenSource> MessageLooper::DelayPostWithCancellation(
    int millisecondsDelay, UniqueAction action, std::string_view name) {
    auto source = std::make_shared<CancellationTokenSource>();
    PostAfter(*this, millisecondsDelay, std::move(action), name, source->GetToken());
    return source;
}

void MessageLooper::Run() {
    while (!_hasExited) {
        if (TryRunNext()) {
            continue;
        }
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _hasExited || !_invokerQueue.empty(); });
        if (_hasExited) {
            throw OperationCanceledException();
        }
    }
}

void MessageLooper::RunOnce() {
    while (TryRunNext()) {
    }
}

void MessageLooper::RunOnce(double maxTimeout) {
    const Stopwatch stopwatch = Stopwatch::StartNew();
    while (TryRunNext() && stopwatch.GetElapsed().GetTotalSeconds() <= maxTimeout) {
    }
}

void MessageLooper::Exit() {
    const std::lock_guard lock(_mutex);
    _hasExited = true;
    _changed.notify_all();
}

bool MessageLooper::TryRunNext() {
    Invokers taken;
    {
        const std::lock_guard lock(_mutex);
        if (_invokerQueue.empty()) {
            return false;
        }
        taken.splice(taken.end(), _invokerQueue, _invokerQueue.begin());
    }
    const ScopeExit recycle([&] { Recycle(taken); });
    Invoke(taken.front());
    return true;
}

void MessageLooper::Invoke(Invoker& invoker) {
    const Stopwatch stopwatch = EnabledCheckingTimeout ? Stopwatch::StartNew() : Stopwatch();
    TryFinally(
        [&] {
            try {
                invoker.Action();
            } catch (...) {
                Logger::Instance().LogException(std::current_exception());
            }
        },
        [&] {
            ++_frameIndex;
            if (stopwatch.IsRunning()) {
                ReportIfSlow(invoker.Name, stopwatch.GetElapsedMilliseconds());
            }
        });
}

void MessageLooper::ReportIfSlow(const std::string& name, std::int64_t milliseconds) {
    if (milliseconds >= RunTimeout) {
        OnRunTimeout(
            *this, Format("MessageLooper run action is timeout: {0} - {1}ms", name, milliseconds));
    }
}

void MessageLooper::Recycle(Invokers& used) {
    // Outside the lock: what the action captured may post as it dies.
    used.front().Action = nullptr;
    const std::lock_guard lock(_mutex);
    if (std::ssize(_freeInvokers) < MaxPoolSize) {
        _freeInvokers.splice(_freeInvokers.begin(), used);
    }
}

} // namespace Wallkeep::inline Common2
