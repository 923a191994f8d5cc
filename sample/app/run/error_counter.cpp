/*
 * Gathers reports from the logger, the engine's log and two events of the content references into
 * one error count, one warning count and the first error's text. The constructor makes the
 * subscriptions that feed them. Error texts go through `AddError`, which keeps the first under a
 * lock, while the counts are atomics that are read without it.
 */
#include "sample/app/run/error_counter.h"

#include "base/format.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "platform/engine/log.h"

namespace Wallkeep::Sample {

ErrorCounter::ErrorCounter() {
    _logger = Logger::Instance().OnReport.Subscribe([this](LogType type, const std::string& text) {
        if (type == LogType::Error) {
            AddError(text);
        } else {
            ++_warningCount;
        }
    });
    _engineLog = Engine::Log::OnMessage().Subscribe([this](const Engine::LogEntry& entry) {
        if (entry.Type == Engine::LogType::Error || entry.Type == Engine::LogType::Exception) {
            AddError(entry.Text);
        } else if (entry.Type == Engine::LogType::Warning) {
            ++_warningCount;
        }
    });
    ContentReferences& references = ContentReferences::Instance();
    _contentMistakes = references.OnReadWithMistakes.Subscribe(
        [this, &references](std::string_view file, int mistakes, bool isSaidNow) {
            // Those said now are counted as they are reported.
            if (_filesWithMistakes.emplace(file).second && !isSaidNow) {
                AddError(references.GetFirstMistake(file));
                // `AddError` has counted one already: a file with 3 mistakes adds 1 there and 2
                // here.
                _count += mistakes - 1;
            }
        });
    _mistakesMetAgain =
        references.OnMetAgain.Subscribe([this](LogType type, const std::string& mistake) {
            if (type == LogType::Error) {
                AddError(mistake);
            } else {
                ++_warningCount;
            }
        });
}

std::string ErrorCounter::GetFirstError() const {
    const std::lock_guard lock(_firstErrorLock);
    return _firstError;
}

std::string ErrorCounter::Describe() const {
    const int count = GetCount();
    std::string first = GetFirstError();
    return count == 1 ? first : Format("{0} errors, the first: {1}", count, first);
}

void ErrorCounter::AddError(std::string_view text) {
    {
        const std::lock_guard lock(_firstErrorLock);
        // An error whose text is empty leaves the place to the next one.
        if (_firstError.empty()) {
            _firstError = text;
        }
    }
    // Raised after the text is stored, so `Describe`, which reads the count first, does not find a
    // count whose text is still to come.
    ++_count;
}

} // namespace Wallkeep::Sample
