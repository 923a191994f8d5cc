/*
 * Keeps the alarms in a map sorted by due time, from which the threads in Serve take the earliest.
 * Set and Cancel change the map under the mutex, while the actions run outside it. The count of
 * busy threads tells KeepOneThreadIdle when nobody is left to watch the next alarm.
 */
#include "common/timers/alarm_clock.h"

#include <algorithm>

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::size_t MostThreads = 16;
/// Keeps a deadline within the range of the clock.
constexpr std::chrono::milliseconds LongestDelay = std::chrono::years(100);

void RunAndDropFailure(UniqueAction action) {
    try {
        action();
    } catch (...) {
        // Nobody waits for an alarm, so there is nobody to tell.
    }
}

} // namespace

AlarmClock::Alarm AlarmClock::Set(std::int64_t milliseconds, UniqueAction action) {
    const auto delay = std::min(std::chrono::milliseconds(milliseconds), LongestDelay);
    const std::lock_guard lock(_mutex);
    // The number keeps alarms with the same due time apart as keys, in the order they were set.
    const Alarm alarm{std::chrono::steady_clock::now() + delay, ++_alarmCount};
    const auto entry = _alarms.emplace(alarm, std::move(action)).first;
    KeepOneThreadIdle();
    // Only a new earliest alarm shortens the current waits.
    if (entry == _alarms.begin()) {
        _changed.notify_all();
    }
    return alarm;
}

bool AlarmClock::Cancel(const Alarm& alarm) {
    std::unique_lock lock(_mutex);
    // The action dies outside the lock: what it captured may set or cancel alarms.
    const auto cancelled = _alarms.extract(alarm);
    lock.unlock();
    return !cancelled.empty();
}

void AlarmClock::StopThreads() {
    std::unique_lock lock(_mutex);
    _isStopped = true;
    // Moved out so that the joins run without the lock, which a thread needs in order to see the
    // stop.
    std::vector<std::thread> threads = std::move(_threads);
    lock.unlock();
    _changed.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void AlarmClock::KeepOneThreadIdle() {
    // With 2 threads, both busy, a third starts. With 16 busy, a due alarm waits until an action
    // ends.
    if (!_isStopped && _busyCount == _threads.size() && _threads.size() < MostThreads) {
        _threads.emplace_back([this] { Serve(); });
    }
}

void AlarmClock::Serve() {
    std::unique_lock lock(_mutex);
    while (!_isStopped) {
        if (_alarms.empty()) {
            _changed.wait(lock);
        } else if (const auto due = _alarms.begin()->first.Due;
                   std::chrono::steady_clock::now() < due) {
            _changed.wait_until(lock, due);
        } else {
            auto ringing = _alarms.extract(_alarms.begin());
            ++_busyCount;
            KeepOneThreadIdle();
            lock.unlock();
            RunAndDropFailure(std::move(ringing.mapped()));
            lock.lock();
            --_busyCount;
        }
    }
}

} // namespace Wallkeep::inline Common2
