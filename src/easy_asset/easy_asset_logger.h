#pragma once

#include <exception>
#include <string_view>

namespace Wallkeep::EasyAsset {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogException(const std::exception_ptr& exception) = 0;
};

namespace EasyAssetLogger {

/// Drops every message until a logger is installed.
ILogger& Instance();
/// The logger stays its caller's, who sets null before deleting it.
void SetLogger(ILogger* logger);

} // namespace EasyAssetLogger

namespace EasyAssetLoggerHelper {
using EasyAssetLogger::SetLogger;
}

} // namespace Wallkeep::EasyAsset
