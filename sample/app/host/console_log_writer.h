#pragma once

#include <cstdio>
#include <string>

#include "common/core/logger.h"

namespace Wallkeep::Sample {

/// Writes errors and warnings to one stream and everything else to another, a line at a time.
class ConsoleLogWriter final : public ILogWriter {
public:
    /// The streams are borrowed. What would go to a null one is dropped.
    explicit ConsoleLogWriter(std::FILE* output = stdout, std::FILE* problems = stderr)
        : _output(output), _problems(problems) {}

    void Write(LogType type, const std::string& log) override;

private:
    std::FILE* _output;
    std::FILE* _problems;
};

} // namespace Wallkeep::Sample
