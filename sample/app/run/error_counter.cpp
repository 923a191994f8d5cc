#include "sample/app/run/error_counter.h"

#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "platform/engine/log.h"

namespace Wallkeep::Sample {

ErrorCounter::ErrorCounter() {
    _logger = Logger::Instance().OnWriteLog.Subscribe(
        [this](Logger&, LogType type, const DateTime&, const std::string&) {
            if (type == LogType::Error) {
                ++_count;
            } else if (type == LogType::Warning) {
                ++_warningCount;
            }
        });
    _engineLog = Engine::Log::OnMessage().Subscribe([this](const Engine::LogEntry& entry) {
        if (entry.Type == Engine::LogType::Error || entry.Type == Engine::LogType::Exception) {
            ++_count;
        } else if (entry.Type == Engine::LogType::Warning) {
            ++_warningCount;
        }
    });
    _contentMistakes = ContentReferences::Instance().OnReadWithMistakes.Subscribe(
        [this](std::string_view file, int mistakes, bool isSaidNow) {
            // Those said now are counted as they are logged.
            if (_filesWithMistakes.emplace(file).second && !isSaidNow) {
                _count += mistakes;
            }
        });
}

} // namespace Wallkeep::Sample
