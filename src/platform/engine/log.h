#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/concurrent_event.h"
#include "base/enums.h"

namespace Wallkeep::Engine {

enum class LogType { Info, Warning, Error, Exception };
WALLKEEP_ENUM(LogType, Info, Warning, Error, Exception);

struct LogEntry {
    LogType Type = LogType::Info;
    std::string Text;
    /// For an exception, the chain of failures that caused it.
    std::string Trace;
};

/// The engine's own log, which any thread may write to. Lines go to standard error and to the hook.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception_ptr& failure);

/// Raised on the writer's thread. What a handler throws, or logs itself, is not reported to it.
ConcurrentEvent<const LogEntry&>& OnMessage();

void SetConsoleEnabled(bool enabled);

/// Runs `action` and logs what it throws, as the engine does with every callback.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception());
    }
}

} // namespace Log

} // namespace Wallkeep::Engine
