#include "common/timers/polling_thread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::chrono::milliseconds Pause(1);
constexpr std::chrono::milliseconds LongestReloadWait(100);

} // namespace

class PollingThread::Worker {
public:
    explicit Worker(Callback<void()> poll) : _thread([this, poll] { Loop(poll); }) {}

    ~Worker() {
        RequestStop();
        _thread.join();
    }

    void RequestStop() { _mustStop = true; }
    bool IsCaller() const { return _thread.get_id() == std::this_thread::get_id(); }
    bool WaitForEnd(std::chrono::milliseconds limit) const {
        return _hasEnded.wait_for(limit) == std::future_status::ready;
    }

private:
    void Loop(Callback<void()> poll) {
        while (!_mustStop) {
            try {
                poll();
            } catch (...) {
                Logger::Instance().LogException(std::current_exception());
            }
            std::this_thread::sleep_for(Pause);
        }
        _end.set_value();
    }

    std::atomic<bool> _mustStop = false;
    std::promise<void> _end;
    std::future<void> _hasEnded = _end.get_future();
    std::thread _thread;
};

PollingThread::PollingThread(Callback<void()> poll) : _poll(poll) {}

PollingThread::~PollingThread() = default;

void PollingThread::Start() {
    if (_workers.empty() && !_isTerminated) {
        _workers.push_back(std::make_unique<Worker>(_poll));
    }
}

void PollingThread::Stop() {
    _isTerminated = true;
    if (!_workers.empty()) {
        _workers.back()->RequestStop();
    }
    std::erase_if(_workers, [](const auto& worker) { return !worker->IsCaller(); });
}

void PollingThread::Reload() {
    if (_workers.empty() || _isTerminated) {
        return;
    }
    _workers.back()->RequestStop();
    if (_workers.back()->WaitForEnd(LongestReloadWait)) {
        _workers.pop_back();
    }
    _workers.push_back(std::make_unique<Worker>(_poll));
}

} // namespace Wallkeep::inline Common2
