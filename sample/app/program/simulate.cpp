#include "sample/app/program/simulate.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/program/print.h"
#include "sample/app/run/error_counter.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "sample/app/view/battle_view.h"

namespace Wallkeep::Sample {
namespace {

int PlayRuns(const PlayOptions& options) {
    Simulator simulator(options.Workers, &BattleView::CheckContent);
    std::unique_ptr<BattleView> view;
    int viewWarnings = 0;
    if (options.IsShown) {
        // What the views read as they start counts among each run's warnings, as the content does.
        const ErrorCounter starting;
        view = std::make_unique<BattleView>();
        viewWarnings = starting.GetWarningCount();
    }
    int exitCode = EXIT_SUCCESS;
    for (int i = 0; i < options.Runs; ++i) {
        // A run that fails is said in its line, and the next plays.
        RunSummary summary = simulator.PlayInBatch(options.Mode, options.Seed + i, view.get());
        summary.Warnings += viewWarnings;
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
