/*
 * Sends each entry through Write, which prints it to stderr if the console is on and then tells
 * the listeners. The state is process-wide, while the guard against recursion belongs to each
 * thread.
 */
#include "platform/engine/log.h"

#include <atomic>
#include <cstdio>

#include "base/format.h"
#include "base/process_state.h"

namespace Wallkeep::Engine {

namespace {

struct LogState {
    ConcurrentEvent<const LogEntry&> OnMessage;
    std::atomic<bool> IsConsoleEnabled = true;
};

thread_local bool isInsideHook = false;

void Write(const LogEntry& entry) {
    LogState& state = ProcessWide<LogState>::Get();
    if (state.IsConsoleEnabled) {
        const std::string cause = entry.Trace.empty() ? "" : " ---> " + entry.Trace;
        std::fputs(Format("[{0}] {1}{2}\n", entry.Type, entry.Text, cause).c_str(), stderr);
    }
    // A listener that logs, or whose failure Guard logs, comes back here on the same thread. That
    // nested entry can reach the console but not the listeners, which would otherwise recurse
    // without end.
    if (!isInsideHook) {
        isInsideHook = true;
        Log::Guard([&] { state.OnMessage(entry); });
        isInsideHook = false;
    }
}

} // namespace

void Log::Info(std::string_view text) {
    Write({LogType::Info, std::string(text)});
}

void Log::Warning(std::string_view text) {
    Write({LogType::Warning, std::string(text)});
}

void Log::Error(std::string_view text) {
    Write({LogType::Error, std::string(text)});
}

void Log::Exception(const std::exception_ptr& failure) {
    const ExceptionInfo info = Describe(failure);
    // The inner exception goes into the trace, which Write appends after an arrow; without one the
    // trace stays empty and no arrow is printed.
    Write({LogType::Exception, info.ClassName + ": " + info.Message,
           info.Inner ? ToString(info.Inner) : ""});
}

ConcurrentEvent<const LogEntry&>& Log::OnMessage() {
    return ProcessWide<LogState>::Get().OnMessage;
}

void Log::SetConsoleEnabled(bool enabled) {
    ProcessWide<LogState>::Get().IsConsoleEnabled = enabled;
}

} // namespace Wallkeep::Engine
