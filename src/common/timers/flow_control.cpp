/*
 * Sums additions within a time window, and reports an overload only when a later addition opens
 * the next window.
 */
#include "common/timers/flow_control.h"

#include "base/numerics.h"

namespace Wallkeep::inline Common2 {

void FlowControl::Add(int value) {
    const DateTime now = DateTime::Now();
    if (!_flowWindow || now > _flowWindow->Right) {
        _flowWindow = {now, now + TimeSpan::FromSeconds(UnitSeconds)};
        if (_overloaded) {
            OnOverload(*this);
            _overloaded = false;
        }
        _value = value;
    } else if (now >= _flowWindow->Left) {
        _value = WrappingAdd(_value, value);
    }
    // The flag sticks: with a MaxValue of 10, adding 12 and then -5 leaves 7, still overloaded.
    _overloaded = _overloaded || _value >= MaxValue;
}

void FlowControl::Reset() {
    _flowWindow.reset();
    _value = 0;
    _overloaded = false;
}

} // namespace Wallkeep::inline Common2
