#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/core/logger.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {

/// Starts the shared services as an application does, and records what any thread logs.
class CommonTest : public ProcessTest {
protected:
    CommonTest();
    ~CommonTest() override;

    /// The texts logged so far, oldest first, without time and level: all, or those of one level.
    std::vector<std::string> GetLog(std::optional<LogType> type = std::nullopt) const;
    std::vector<std::string> GetErrors() const { return GetLog(LogType::Error); }
    std::vector<std::string> GetWarnings() const { return GetLog(LogType::Warning); }
    void ClearLog();

    /// Gives `ConfigManager` a file, or replaces one that it has not cached.
    void SetConfigFile(std::string name, std::string json);
    /// Starts `DefineManager` over the types registered so far. A define file that the test does
    /// not set, before or after, is empty.
    void StartDefines();

private:
    class ConfigFiles;

    struct Line {
        LogType Type;
        std::string Text;
    };

    void RecordLine(Logger& logger, LogType type, const DateTime& time, const std::string& line);

    std::shared_ptr<ConfigFiles> _configFiles;
    mutable std::mutex _logLock;
    std::vector<Line> _log;
};

} // namespace Wallkeep
