#include "sample/app/program/simulate.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/program/print.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "sample/app/view/battle_view.h"

namespace Wallkeep::Sample {
namespace {

int PlayRuns(const PlayOptions& options) {
    Simulator simulator(options.Workers, &BattleView::CheckContent);
    // What the views read has been checked, and its warnings counted, with the content.
    std::unique_ptr<BattleView> view = options.IsShown ? std::make_unique<BattleView>() : nullptr;
    int exitCode = EXIT_SUCCESS;
    for (int i = 0; i < options.Runs; ++i) {
        // A run that fails is said in its line, and the next plays.
        RunSummary summary = simulator.PlayInBatch(options.Mode, options.Seed + i, view.get());
        if (options.IsJson) {
            Print(summary.ToJsonLine() + "\n");
        } else {
            Print((i > 0 ? "\n" : "") + summary.ToAccount());
        }
        if (summary.Errors > 0 || !summary.IsFinished()) {
            exitCode = EXIT_FAILURE;
        }
    }
    return exitCode;
}

} // namespace

int Simulate(const std::string& contentFolder, const PlayOptions& options) {
    // Standard output holds the runs and nothing else.
    Logger::Instance().AddWriter(LogTarget::Console,
                                 std::make_unique<ConsoleLogWriter>(stderr, stderr));
    StartHost(std::make_shared<FolderConfigLoader>(contentFolder));
    RegisterGameTypes();
    return PlayRuns(options);
}

} // namespace Wallkeep::Sample
