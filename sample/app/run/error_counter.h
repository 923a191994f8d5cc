#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "base/subscription.h"

namespace Wallkeep::Sample {

/// Counts the errors, and apart from them the warnings, that any thread reports to the logger or
/// writes to the engine's log while it lives, whatever the logger's masks and writers; and, once
/// for each file, the content mistakes said before it in the files that are read again while it
/// lives, and the mistakes that a run meets again, which are not said again.
class ErrorCounter {
public:
    ErrorCounter();

    int GetCount() const { return _count; }
    /// A warning says what was ignored, so content that gives one is still used.
    int GetWarningCount() const { return _warningCount; }
    /// The first error counted, as it was said: empty while there is none.
    std::string GetFirstError() const;
    /// The first error, after how many there are when there are more.
    std::string Describe() const;

private:
    void AddError(std::string_view text);

    std::atomic<int> _count = 0;
    std::atomic<int> _warningCount = 0;
    mutable std::mutex _firstErrorLock;
    std::string _firstError;
    /// The files whose mistakes are counted, which the main thread reads.
    std::set<std::string, std::less<>> _filesWithMistakes;
    Subscription _logger;
    Subscription _engineLog;
    Subscription _contentMistakes;
    Subscription _mistakesMetAgain;
};

} // namespace Wallkeep::Sample
