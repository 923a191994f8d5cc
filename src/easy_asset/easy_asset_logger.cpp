/*
 * Hands out one process-wide logger, with a silent one standing in while none is installed, so
 * callers need no null check.
 */
#include "easy_asset/easy_asset_logger.h"

#include "base/process_state.h"

namespace Wallkeep::EasyAsset {

namespace {

class SilentLogger final : public ILogger {
public:
    void LogInfo(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
    void LogException(const std::exception_ptr&) override {}
};

struct Loggers {
    ILogger* Installed = nullptr;
    SilentLogger Silent;
};

} // namespace

ILogger& EasyAssetLogger::Instance() {
    Loggers& loggers = ProcessWide<Loggers>::Get();
    return loggers.Installed ? *loggers.Installed : loggers.Silent;
}

void EasyAssetLogger::SetLogger(ILogger* logger) {
    // Null brings the silent logger back. A reference obtained earlier from `Instance` still
    // points to the previous logger.
    ProcessWide<Loggers>::Get().Installed = logger;
}

} // namespace Wallkeep::EasyAsset
