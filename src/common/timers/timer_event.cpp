/*
 * Sends each operation to one of two events. The constructor makes the choice: where `_concurrent`
 * exists it gets everything and `_plain` stays empty, and otherwise `_plain` does the work without
 * the extra allocation.
 */
#include "common/timers/timer_event.h"

namespace Wallkeep::inline Common2 {

TimerEvent::TimerEvent(TimerThreading threading) {
    if (threading == TimerThreading::AnyThread) {
        _concurrent = std::make_unique<ConcurrentEvent<ITimer&>>();
    }
}

void TimerEvent::operator+=(TimerHandler handler) {
    if (_concurrent) {
        *_concurrent += handler;
    } else {
        _plain += handler;
    }
}

void TimerEvent::operator-=(TimerHandler handler) {
    if (_concurrent) {
        *_concurrent -= handler;
    } else {
        _plain -= handler;
    }
}

void TimerEvent::Clear() {
    if (_concurrent) {
        _concurrent->Clear();
    } else {
        _plain.Clear();
    }
}

} // namespace Wallkeep::inline Common2
