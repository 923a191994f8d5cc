#pragma once

#include <cstdint>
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
class Simulator {
public:
    /// Loads the content, and throws if that fails or logs an error; a warning (a key that names no
    /// field, ignored) is only counted. A `workerCount` of 0 means one for each processor. Throws
    /// `InvalidOperationException` while another application lives.
    explicit Simulator(int workerCount = 1);

    Application& GetApplication() { return _app; }
    const LocalPlayer& GetPlayer() const { return _player; }

    /// `mode` is an entry of the content's "Runs.json", which holds `RunOptions` by name. Throws
    /// what the run throws, and `TimeoutException` when an hour of play does not end it. A
    /// `view` shows the run, and changes nothing in it. A `pick` chooses the cards in place of the
    /// driver's own choice, as `RunDriver::Pick` does.
    RunSummary Play(std::string_view mode, std::int64_t seed, IRunView* view = nullptr,
                    CardPick pick = nullptr);

private:
    Simulator(int workerCount, const ErrorCounter& errors);

    Application _app;
    LocalPlayer _player;
    /// What loading the content warned of, which every run's summary counts among its own.
    int _loadWarnings = 0;
};

} // namespace Wallkeep::Sample
