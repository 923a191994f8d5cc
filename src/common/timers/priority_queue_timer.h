#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/priority_queue.h"
#include "common/timers/polling_thread.h"
#include "common/timers/pooled_timer.h"

namespace Wallkeep::inline Common2 {

class PriorityQueueTimerManager;

/// The base of timers that are exact to the millisecond of their manager's clock. A subclass
/// supplies `NotifyTick`, and is rented from the object pool.
class PriorityQueueTimer : public PooledTimer {
public:
    /// Leaves the queue: at the end of the process the pool may go before the manager.
    ~PriorityQueueTimer() override { PooledTimer::Dispose(); }

    void DoInit(PriorityQueueTimerManager& manager, std::string_view name);

protected:
    explicit PriorityQueueTimer(TimerThreading threading = TimerThreading::AnyThread)
        : PooledTimer(threading, Rearming::AfterTickUnlessStopped) {}

private:
    friend PriorityQueueTimerManager;

    std::int64_t Now() const final;
    void Arm(const Period& period) final;
    bool Disarm() final;

    PriorityQueueTimerManager* _manager = nullptr;
};

/// Keeps running timers in order of their end time, and of their start where that is equal. A
/// subclass supplies the clock, and either calls `Update` itself or starts the thread.
class PriorityQueueTimerManager {
public:
    virtual ~PriorityQueueTimerManager();

    /// Starts a thread that calls `Update`. It reads the subclass's clock, so `StopThreads` must
    /// come before the subclass is destroyed; for a singleton it does.
    virtual void Start() { _thread.Start(); }
    /// Destroys every running timer.
    virtual void Stop() { DestroyQueuedTimers(); }
    void ReloadThread() { _thread.Reload(); }
    void StopThreads() { _thread.Stop(); }

    /// Ticks every timer that is due, earliest first.
    void Update();

    virtual std::int64_t Now() const = 0;

private:
    friend PriorityQueueTimer;

    struct Wait {
        PriorityQueueTimer* Timer = nullptr;
        std::uint64_t Ticket = 0;

        bool operator==(const PriorityQueueTimer* timer) const { return Timer == timer; }
    };

    std::optional<Wait> TakeFirstDueBy(std::int64_t time);
    void DestroyQueuedTimers();

    std::mutex _mutex;
    PriorityQueue<Wait, std::int64_t> _activedTimers;
    PollingThread _thread{Bind<&PriorityQueueTimerManager::Update>(this)};
};

} // namespace Wallkeep::inline Common2
