#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/event.h"

namespace Wallkeep::inline Common2 {

/// Counts a flow in windows of wall-clock time, for one thread. A window opens at the first
/// addition after the last one has ended.
class FlowControl {
public:
    FlowControl(int maxValue, int unitSeconds) : MaxValue(maxValue), UnitSeconds(unitSeconds) {}

    /// Counts nothing while the clock reads earlier than the window's start.
    void Add(int value);
    /// Forgets the window, so that its overload is never reported.
    void Reset();

    /// The sum of the current window.
    int GetValue() const { return _value; }
    bool IsOverloaded() const { return _overloaded; }

    /// Raised by the first addition after an overloaded window, whose sum can still be read.
    Event<FlowControl&> OnOverload;
    /// A window is overloaded once its sum reaches this.
    int MaxValue;
    int UnitSeconds;

private:
    /// Both ends are inside.
    struct FlowWindow {
        DateTime Left;
        DateTime Right;
    };

    std::optional<FlowWindow> _flowWindow;
    int _value = 0;
    bool _overloaded = false;
};

} // namespace Wallkeep::inline Common2
