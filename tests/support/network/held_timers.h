#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "common/timers/timer_factory.h"

namespace Wallkeep::Network {

/// Makes timers that tick only when the test says so.
class HeldTimers final : public ITimerFactory {
public:
    /// The factory lives until the process state is reset.
    static HeldTimers& Install();

    OwnedTimer Create(TimerType type, std::string_view name, bool asyncTick) override;

    /// Waits for a running timer of that name, ticks the newest, and returns its interval.
    std::int64_t Tick(std::string_view name);

private:
    class Timer;

    std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace Wallkeep::Network
