#pragma once

#include <atomic>

#include "base/subscription.h"

namespace Wallkeep::Sample {

/// Counts the errors, and apart from them the warnings, that any thread writes to the logger or
/// the engine's log while it lives.
class ErrorCounter {
public:
    ErrorCounter();

    int GetCount() const { return _count; }
    /// A warning says what was ignored, so content that gives one is still used.
    int GetWarningCount() const { return _warningCount; }

private:
    std::atomic<int> _count = 0;
    std::atomic<int> _warningCount = 0;
    Subscription _logger;
    Subscription _engineLog;
};

} // namespace Wallkeep::Sample
