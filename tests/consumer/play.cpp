/*
 * Plays one run in the calling process: sets up logging, starts the host, registers the game
 * types, then lets a simulator play and returns its account.
 */
#include "play.h"

#include <cstdio>
#include <memory>

#include "common/core/logger.h"
#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"

namespace Consumer {

std::string Play(const std::string& content, std::string_view mode, std::int64_t seed) {
    using namespace Wallkeep;
    // Both streams are stderr, which leaves stdout to the account that main prints.
    Logger::Instance().AddWriter(LogTarget::Console,
                                 std::make_unique<Sample::ConsoleLogWriter>(stderr, stderr));
    Sample::StartHost(std::make_shared<Sample::FolderConfigLoader>(content));
    Sample::RegisterGameTypes();
    Sample::Simulator simulator;
    return simulator.Play(mode, seed).ToAccount();
}

} // namespace Consumer
