#include "sample/app/host/console_log_writer.h"

namespace Wallkeep::Sample {

void ConsoleLogWriter::Write(LogType type, const std::string& log) {
    const bool isProblem = type == LogType::Error || type == LogType::Warning;
    if (isProblem) {
        // Keeps the lines in order when both streams lead to one file.
        std::fflush(_output);
    }
    const std::string line = log + '\n';
    std::fwrite(line.data(), 1, line.size(), isProblem ? _problems : _output);
}

void ConsoleLogWriter::Dispose() {
    std::fflush(_output);
    std::fflush(_problems);
}

} // namespace Wallkeep::Sample
