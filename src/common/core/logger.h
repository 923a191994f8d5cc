#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/concurrent_event.h"
#include "base/enums.h"
#include "base/format.h"
#include "common/core/singleton.h"

namespace Wallkeep {
class DateTime;
}

namespace Wallkeep::inline Common2 {

enum class LogType { Info, Error, Warning, Important };
WALLKEEP_ENUM(LogType, Info, Error, Warning, Important);

/// Bit n admits the `LogType` of value n.
enum class LogMask { Info = 1, Error = 2, Warning = 4, Important = 8, All = 15 };
WALLKEEP_FLAGS(LogMask, Info, Error, Warning, Important, All);

enum class LogTarget { Console = 1, File = 2, All = 3 };
WALLKEEP_FLAGS(LogTarget, Console, File, All);

/// Where log lines go. The application supplies the writers.
class ILogWriter {
public:
    virtual ~ILogWriter() = default;

    /// `log` is a complete line without a terminator. The logger makes one call at a time.
    virtual void Write(LogType type, const std::string& log) = 0;
    /// The last call, made by `Logger::Stop`, for a writer that has something to close.
    virtual void Dispose() {}
};

/// The one log sink. Any thread may log; nothing is written before `Start`.
///
/// A text without arguments is written as it stands, braces and all; with arguments it is a
/// `Format` string. The logger catches nothing: a bad format or a failing writer reaches the
/// caller.
class Logger : public Singleton<Logger> {
public:
    /// Raised after the writers, outside the lock, with the line's local time and the whole line.
    ConcurrentEvent<Logger&, LogType, const DateTime&, const std::string&> OnWriteLog;
    /// Raised for each error and warning that code reports, with its text, whatever the masks
    /// and the writers: what counts the mistakes must not depend on how the log is set up. It is
    /// raised before the line is written, on the reporting thread; any thread may subscribe. While
    /// nobody listens, a masked error or warning costs the mask test and one load, and no format.
    ConcurrentEvent<LogType, const std::string&> OnReport;

    /// Admits every level.
    void Start() { SetMasks(LogMask::All); }
    /// Disposes of the writers and forgets them. The masks stay. No other thread may be logging.
    void Stop();

    /// The writer gets the lines whose targets include all of `target`, which takes one writer
    /// only. No other thread may be logging.
    void AddWriter(LogTarget target, std::unique_ptr<ILogWriter> writer);

    LogMask GetMasks() const { return _masks.load(std::memory_order_relaxed); }
    void SetMasks(LogMask masks) { _masks.store(masks, std::memory_order_relaxed); }

    template <class... Args>
    void LogInfo(std::string_view format, const Args&... args) {
        LogInfo(LogTarget::All, format, args...);
    }
    template <class... Args>
    void LogInfo(LogTarget targets, std::string_view format, const Args&... args) {
        Log(LogType::Info, targets, format, args...);
    }

    template <class... Args>
    void LogError(std::string_view format, const Args&... args) {
        LogError(LogTarget::All, format, args...);
    }
    template <class... Args>
    void LogError(LogTarget targets, std::string_view format, const Args&... args) {
        Log(LogType::Error, targets, format, args...);
    }

    template <class... Args>
    void LogWarning(std::string_view format, const Args&... args) {
        LogWarning(LogTarget::All, format, args...);
    }
    template <class... Args>
    void LogWarning(LogTarget targets, std::string_view format, const Args&... args) {
        Log(LogType::Warning, targets, format, args...);
    }

    template <class... Args>
    void LogImportant(std::string_view format, const Args&... args) {
        LogImportant(LogTarget::All, format, args...);
    }
    template <class... Args>
    void LogImportant(LogTarget targets, std::string_view format, const Args&... args) {
        Log(LogType::Important, targets, format, args...);
    }

    /// Writes the failure's cause, the failure, and what it aggregates, as errors. In a handler:
    /// `LogException(std::current_exception())`. A null failure, or a null member of an aggregate,
    /// is written as an `ArgumentNullException` rather than thrown: callers log from their catch
    /// blocks, where a throw would replace the failure they are reporting.
    void LogException(const std::exception_ptr& failure);

private:
    struct Output {
        LogTarget Target;
        std::unique_ptr<ILogWriter> Writer;
    };

    template <class... Args>
    void Log(LogType type, LogTarget targets, std::string_view format, const Args&... args) {
        const bool isWritten = HasAny(GetMasks(), static_cast<LogMask>(1 << ToUnderlying(type)));
        const bool isReported =
            (type == LogType::Error || type == LogType::Warning) && OnReport.HasHandlers();
        if (!isWritten && !isReported) {
            return;
        }
        if constexpr (sizeof...(Args) == 0) {
            Emit(type, targets, format, isWritten, isReported);
        } else {
            Emit(type, targets, Format(format, args...), isWritten, isReported);
        }
    }

    void Emit(LogType type, LogTarget targets, std::string_view text, bool isWritten,
              bool isReported);

    void WriteLine(LogType type, LogTarget targets, std::string_view text);
    void LogInnerException(const std::exception_ptr& failure);
    /// Each member as a failure of its own, cause first, in order.
    void LogAggregateException(const std::vector<std::exception_ptr>& failures);

    std::atomic<LogMask> _masks{};
    std::vector<Output> _writers;
    /// Re-entrant, so that a writer may log.
    std::recursive_mutex _lock;
};

} // namespace Wallkeep::inline Common2
