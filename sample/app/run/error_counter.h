#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <string>

#include "base/subscription.h"

namespace Wallkeep::Sample {

/// Counts the errors, and apart from them the warnings, that any thread writes to the logger or
/// the engine's log while it lives; and, once for each file, the content mistakes said before it
/// in the files that are read again while it lives, which are not said again.
class ErrorCounter {
public:
    ErrorCounter();

    int GetCount() const { return _count; }
    /// A warning says what was ignored, so content that gives one is still used.
    int GetWarningCount() const { return _warningCount; }

private:
    std::atomic<int> _count = 0;
    std::atomic<int> _warningCount = 0;
    /// The files whose mistakes are counted, which the main thread reads.
    std::set<std::string, std::less<>> _filesWithMistakes;
    Subscription _logger;
    Subscription _engineLog;
    Subscription _contentMistakes;
};

} // namespace Wallkeep::Sample
