#include "sample/app/host/console_log_writer.h"

namespace Wallkeep::Sample {

void ConsoleLogWriter::Write(LogType type, const std::string& log) {
    const bool isProblem = type == LogType::Error || type == LogType::Warning;
    std::FILE* const stream = isProblem ? _problems : _output;
    if (!stream) {
        return;
    }
    const std::string line = log + '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    // At once, so that the last lines before a crash are not lost.
    std::fflush(stream);
}

} // namespace Wallkeep::Sample
