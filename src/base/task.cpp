#include "base/task.h"

#include <cstdio>

#include "base/process_state.h"

namespace Wallkeep {

namespace {

struct ForgottenFailures {
    std::atomic<void (*)(const std::exception_ptr&)> Report = nullptr;
};

void ReportForgotten(const std::exception_ptr& failure) {
    const auto* settings = ProcessWide<ForgottenFailures>::TryGet();
    if (const auto report = settings ? settings->Report.load() : nullptr) {
        report(failure);
    } else {
        std::fprintf(stderr, "A forgotten task failed: %s\n", ToString(failure).c_str());
    }
}

} // namespace

TaskStatus StatusOf(const std::exception_ptr& failure) {
    if (!failure) {
        return TaskStatus::Succeeded;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return TaskStatus::Canceled;
    } catch (...) {
        return TaskStatus::Faulted;
    }
}

Continuation& Continuation::operator=(Continuation&& other) noexcept {
    const Continuation replaced(std::exchange(_handle, std::exchange(other._handle, {})));
    return *this;
}

Continuation::~Continuation() {
    if (_handle) {
        std::exchange(_handle, {}).destroy();
    }
}

void Continuation::Resume() {
    if (_handle) {
        std::exchange(_handle, {}).resume();
    }
}

void SetForgottenFailureHandler(void (*report)(const std::exception_ptr& failure)) {
    ProcessWide<ForgottenFailures>::Get().Report = report;
}

namespace Detail {

TaskCore::~TaskCore() {
    if (_status == TaskStatus::Faulted && !_isFailureSeen) {
        ReportForgotten(_failure);
    }
}

void TaskCore::ThrowUnlessSucceeded() {
    if (_status == TaskStatus::Pending) {
        throw InvalidOperationException("The task has not finished.");
    }
    if (_failure) {
        _isFailureSeen = true;
        std::rethrow_exception(_failure);
    }
}

void TaskCore::Publish() {
    std::unique_lock lock(_mutex);
    _status = StatusOf(_failure);
    std::vector<Continuation> waiters = std::move(_waiters);
    lock.unlock();
    for (Continuation& waiter : waiters) {
        waiter.Resume();
    }
}

void TaskCore::Abandon() {
    // Declared before the lock: the waiters' locals must die outside it.
    std::vector<Continuation> stranded;
    const std::lock_guard lock(_mutex);
    _isAbandoned = true;
    stranded.swap(_waiters);
}

bool TaskCore::TryAddWaiter(std::coroutine_handle<> waiter) {
    std::unique_lock lock(_mutex);
    if (_status != TaskStatus::Pending) {
        return false;
    }
    if (_isAbandoned) {
        lock.unlock();
        waiter.destroy();
    } else {
        _waiters.emplace_back(waiter);
    }
    return true;
}

} // namespace Detail

} // namespace Wallkeep
