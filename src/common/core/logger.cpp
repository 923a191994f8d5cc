/*
 * Turns a log call that passed the mask or has a listener into a report, a line for the matching
 * writers and an event, in that order. Exceptions are unfolded into error lines that take the same
 * path, with aggregates handled recursively. The list of writers is read without the lock, which
 * covers only the writing itself.
 */
#include "common/core/logger.h"

#include <algorithm>
#include <utility>

#include "base/date_time.h"
#include "base/exception.h"

namespace Wallkeep::inline Common2 {

void Logger::Stop() {
    for (const Output& output : _writers) {
        output.Writer->Dispose();
    }
    _writers.clear();
}

void Logger::AddWriter(LogTarget target, std::unique_ptr<ILogWriter> writer) {
    if (!writer) {
        throw ArgumentNullException("The log writer is null.");
    }
    // Only an equal target clashes, so a writer for `All` can stand beside one for `Console`.
    if (std::ranges::find(_writers, target, &Output::Target) != _writers.end()) {
        throw ArgumentException(Format("The log target {0} already has a writer.", target));
    }
    _writers.push_back({target, std::move(writer)});
}

void Logger::LogException(const std::exception_ptr& failure) {
    if (!failure) {
        LogInnerException(
            std::make_exception_ptr(ArgumentNullException("The failure to log is null.")));
        return;
    }
    // The cause goes first, so that the log reads from origin to consequence.
    if (const std::exception_ptr inner = Describe(failure).Inner) {
        LogInnerException(inner);
    }
    LogInnerException(failure);
}

void Logger::LogInnerException(const std::exception_ptr& failure) {
    const ExceptionInfo info = Describe(failure);
    // The message is an argument and not the format, so braces in it do no harm.
    LogError("{0} - {1}", info.ClassName, info.Message);
    LogAggregateException(info.Aggregated);
}

void Logger::LogAggregateException(const std::vector<std::exception_ptr>& failures) {
    for (const std::exception_ptr& member : failures) {
        LogException(member);
    }
}

void Logger::Emit(LogType type, LogTarget targets, std::string_view text, bool isWritten,
                  bool isReported) {
    if (isReported) {
        OnReport(type, std::string(text));
    }
    if (isWritten) {
        WriteLine(type, targets, text);
    }
}

void Logger::WriteLine(LogType type, LogTarget targets, std::string_view text) {
    const DateTime now = DateTime::Now();
    const std::string line =
        Format("[{0}] {1} - {2}", now.ToString("yyyy-MM-dd HH:mm:ss.fff"), type, text);
    for (const Output& output : _writers) {
        // A line for `All` (3) reaches a `Console` (1) writer, but a line for `Console` does not
        // reach a writer registered for `All`.
        if (HasAll(targets, output.Target)) {
            // Taken for each writer in turn and released before `OnWriteLog` is raised.
            const std::lock_guard lock(_lock);
            output.Writer->Write(type, line);
        }
    }
    if (OnWriteLog.HasHandlers()) {
        OnWriteLog(*this, type, now, line);
    }
}

} // namespace Wallkeep::inline Common2
