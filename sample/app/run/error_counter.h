#pragma once

#include <atomic>

#include "base/subscription.h"

namespace Wallkeep::Sample {

/// Counts the errors that any thread writes to the logger or the engine's log while it lives.
class ErrorCounter {
public:
    ErrorCounter();

    int GetCount() const { return _count; }

private:
    std::atomic<int> _count = 0;
    Subscription _logger;
    Subscription _engineLog;
};

} // namespace Wallkeep::Sample
