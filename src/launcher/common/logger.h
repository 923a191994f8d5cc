#pragma once

#include <exception>
#include <memory>
#include <string_view>

#include "easy_asset/easy_asset_logger.h"
#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain::Common {

/// A sink of the launcher's log. It has the same four operations as the asset system's.
using ILogger = EasyAsset::ILogger;

/// Writes to the engine's log, without prefix or time.
class DefaultEngineLogger final : public ILogger {
public:
    void LogInfo(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogException(const std::exception_ptr& failure) override;
};

/// The launcher's log, which works before the application has started the shared one. It has no
/// levels and no format: every call goes to `Logging` as it is.
class Logger final : public LazySingleton<Logger>, public ILogger {
public:
    void LogInfo(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogException(const std::exception_ptr& failure) override;

    std::shared_ptr<ILogger> Logging = std::make_shared<DefaultEngineLogger>();

private:
    ILogger& GetSink() const;
};

} // namespace Wallkeep::GameMain::Common
