#include "base/worker_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <utility>

#include "base/process_state.h"

namespace Wallkeep {

struct WorkerThread::Ending {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::atomic<bool> HasEnded = false;
};

/// The abandoned threads. Each new one clears away those that have ended.
class WorkerThread::Orphans {
public:
    ~Orphans() { StopThreads(); }

    void Add(std::thread thread, std::shared_ptr<Ending> ending) {
        const std::lock_guard lock(_mutex);
        _orphans.remove_if([](Orphan& orphan) {
            if (orphan.End->HasEnded) {
                orphan.Thread.join();
            }
            return !orphan.Thread.joinable();
        });
        _orphans.push_back({std::move(thread), std::move(ending)});
    }

    void StopThreads() {
        // A thread may abandon another as it ends.
        for (auto orphans = TakeAll(); !orphans.empty(); orphans = TakeAll()) {
            for (Orphan& orphan : orphans) {
                orphan.Thread.join();
            }
        }
    }

private:
    struct Orphan {
        std::thread Thread;
        std::shared_ptr<Ending> End;
    };

    std::list<Orphan> TakeAll() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_orphans, {});
    }

    std::mutex _mutex;
    std::list<Orphan> _orphans;
};

WorkerThread::WorkerThread(std::function<void()> body) : _ending(std::make_shared<Ending>()) {
    // The body may destroy this object, so it starts only once the object is complete.
    const std::lock_guard constructing(_ending->Mutex);
    _thread = std::thread([ending = _ending, body = std::move(body)]() mutable {
        std::unique_lock lock(ending->Mutex);
        lock.unlock();
        std::exchange(body, nullptr)();
        lock.lock();
        ending->HasEnded = true;
        ending->Changed.notify_all();
    });
}

WorkerThread::~WorkerThread() {
    if (IsCurrent()) {
        Abandon();
    } else if (_thread.joinable()) {
        _thread.join();
    }
}

bool WorkerThread::WaitForEnd(std::optional<TimeSpan> timeout) {
    if (IsCurrent()) {
        return false;
    }
    const auto hasEnded = [&] { return _ending->HasEnded.load(); };
    std::unique_lock lock(_ending->Mutex);
    if (timeout && timeout->Ticks >= 0) {
        const std::chrono::milliseconds duration(timeout->GetWholeMilliseconds());
        return _ending->Changed.wait_for(lock, duration, hasEnded);
    }
    _ending->Changed.wait(lock, hasEnded);
    return true;
}

void WorkerThread::Abandon() {
    if (_thread.joinable()) {
        ProcessWide<Orphans>::Get().Add(std::move(_thread), _ending);
    }
}

} // namespace Wallkeep
