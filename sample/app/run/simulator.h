#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/run_driver.h"
#include "sample/app/run/run_summary.h"

namespace Wallkeep::Sample {

class ErrorCounter;
class IRunView;

/// Plays whole runs, one after another, for the player of the content's "Player.json":
///
///     StartHost(std::make_shared<FolderConfigLoader>(folder));
///     RegisterGameTypes();
///     Simulator simulator;
///     std::puts(simulator.Play("standard", 7).ToJsonLine().c_str());
///
/// It reads the content only through `ConfigManager` and the installed resource loader. Like its
/// application, one lives at a time in a process, and is called from the thread that made it;
/// `workerCount` spreads the frames of each run over threads.
/// A callback or event of a run (a view's, a `pick`) may destroy the simulator: the run then ends
/// when the step that raised it returns, and `Play` returns its summary, unfinished.
class Simulator {
public:
    /// Loads the content, and throws if that fails or logs an error; a warning (a key that names no
    /// field, ignored) is only counted. Then it reads the formations and the Deadman chains, which
    /// a run plays without what names nothing there: that is said now and counted by each run that
    /// plays it. A `workerCount` of 0 means one for each processor. Throws
    /// `InvalidOperationException` while another application lives.
    explicit Simulator(int workerCount = 1);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator();

    Application& GetApplication() { return _app; }
    const LocalPlayer& GetPlayer() const { return _kept->Player; }

    /// `mode` is an entry of the content's "Runs.json", which holds `RunOptions` by name. Throws
    /// what the run throws. A run that an hour of play does not end is given up: its summary is
    /// unfinished and says what holds it, and the next run plays as though it had ended. A `view`
    /// shows the run, and changes nothing in it. A `pick` chooses the cards in place of the
    /// driver's own choice, as `RunDriver::Pick` does.
    RunSummary Play(std::string_view mode, std::int64_t seed, IRunView* view = nullptr,
                    CardPick pick = nullptr);

private:
    /// What a run reads of the simulator, which a `Play` in progress keeps though the simulator
    /// goes.
    struct Kept {
        LocalPlayer Player;
        /// What loading the content warned of, which every run's summary counts among its own.
        int LoadWarnings = 0;
        /// The files whose unknown keys a run was the first to say, which each later run that
        /// reads them counts too.
        std::set<std::string, std::less<>> FilesWarnedInRuns;
    };

    /// What loading the content logs, counted from the moment the application holds the process,
    /// before which nothing may subscribe to its events. Null once the simulator is made.
    std::unique_ptr<ErrorCounter> _loadErrors;
    Application _app;
    std::shared_ptr<Kept> _kept = std::make_shared<Kept>();
};

} // namespace Wallkeep::Sample
