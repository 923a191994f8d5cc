#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/log.h"

namespace Wallkeep {

/// Keeps the engine's log lines off the console and records them, as "Warning: text".
class EngineLogRecorder {
public:
    EngineLogRecorder() { Engine::Log::SetConsoleEnabled(false); }

    /// The lines since the last call, oldest first.
    std::vector<std::string> Take() {
        const std::lock_guard lock(_lock);
        return std::exchange(_lines, {});
    }

private:
    void Record(const Engine::LogEntry& entry) {
        const std::lock_guard lock(_lock);
        _lines.push_back(EnumName(entry.Type) + ": " + entry.Text);
    }

    std::mutex _lock;
    std::vector<std::string> _lines;
    Subscription _subscription = Engine::Log::OnMessage().Subscribe(
        [this](const Engine::LogEntry& entry) { Record(entry); });
};

} // namespace Wallkeep
