#include "sample/app/run/error_counter.h"

#include "common/core/logger.h"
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
}

} // namespace Wallkeep::Sample
