#include "base/worker_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Wallkeep {

struct WorkerThread::Ending {
    std::mutex Mutex;
    std::condition_variable Changed;
    bool HasEnded = false;
};

WorkerThread::WorkerThread(std::function<void()> body)
    : _ending(std::make_shared<Ending>()), _thread([ending = _ending, body = std::move(body)] {
          body();
          const std::lock_guard lock(ending->Mutex);
          ending->HasEnded = true;
          ending->Changed.notify_all();
      }) {}

WorkerThread::~WorkerThread() {
    if (_thread.get_id() == std::this_thread::get_id()) {
        _thread.detach();
    } else {
        _thread.join();
    }
}

void WorkerThread::WaitForEnd(std::optional<TimeSpan> timeout) {
    if (_thread.get_id() == std::this_thread::get_id()) {
        return;
    }
    const auto hasEnded = [&] { return _ending->HasEnded; };
    std::unique_lock lock(_ending->Mutex);
    if (timeout && timeout->Ticks >= 0) {
        const std::chrono::milliseconds duration(timeout->GetWholeMilliseconds());
        _ending->Changed.wait_for(lock, duration, hasEnded);
    } else {
        _ending->Changed.wait(lock, hasEnded);
    }
}

} // namespace Wallkeep
