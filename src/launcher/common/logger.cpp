/*
 * Carries launcher messages to a sink that can be exchanged. Logger passes each call to the object
 * in Logging, which is at first a DefaultEngineLogger that writes to the engine's log.
 */
#include "launcher/common/logger.h"

#include "base/checks.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain::Common {

void DefaultEngineLogger::LogInfo(std::string_view message) {
    Engine::Log::Info(message);
}

void DefaultEngineLogger::LogWarning(std::string_view message) {
    Engine::Log::Warning(message);
}

void DefaultEngineLogger::LogError(std::string_view message) {
    Engine::Log::Error(message);
}

void DefaultEngineLogger::LogException(const std::exception_ptr& failure) {
    Engine::Log::Exception(failure);
}

void Logger::LogInfo(std::string_view message) {
    GetSink().LogInfo(message);
}

void Logger::LogWarning(std::string_view message) {
    GetSink().LogWarning(message);
}

void Logger::LogError(std::string_view message) {
    GetSink().LogError(message);
}

void Logger::LogException(const std::exception_ptr& failure) {
    GetSink().LogException(failure);
}

// Logging is read anew for each message, so a new sink takes effect with the next call. A null
// sink is caught here by Require before it is used.
ILogger& Logger::GetSink() const {
    return Require(Logging, "The launcher's log sink");
}

} // namespace Wallkeep::GameMain::Common
