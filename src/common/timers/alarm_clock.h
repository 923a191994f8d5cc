#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "base/unique_action.h"
#include "common/core/singleton.h"

namespace Wallkeep::inline Common2 {

/// Runs actions after a delay of real time. Its pool of threads grows on demand, so that a slow
/// action does not hold up the others. A failure of an action is dropped.
class AlarmClock : public Singleton<AlarmClock> {
public:
    struct Alarm {
        std::chrono::steady_clock::time_point Due;
        std::uint64_t Number = 0;

        auto operator<=>(const Alarm&) const = default;
    };

    Alarm Set(std::int64_t milliseconds, UniqueAction action);
    /// False when it is too late: the action has run or is about to.
    bool Cancel(const Alarm& alarm);

    /// For good: the alarms that are still set never ring.
    void StopThreads();

private:
    void KeepOneThreadIdle();
    void Serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::map<Alarm, UniqueAction> _alarms;
    std::uint64_t _alarmCount = 0;
    std::vector<std::thread> _threads;
    std::size_t _busyCount = 0;
    bool _isStopped = false;
};

} // namespace Wallkeep::inline Common2
