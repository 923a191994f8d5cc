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
class RereadWarnings;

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
    /// Reads what the views read of the content as they start, throwing `InvalidDataException` for
    /// what they cannot show: `BattleView::CheckContent` is the sample's.
    using ViewContentCheck = void (*)();

    /// Loads the content, and throws `InvalidDataException` if that fails or finds an error,
    /// naming the first error and how many there are; a warning (a key that names no field,
    /// ignored) is only counted. The verdict is the same whatever the log's masks and writers, and
    /// whatever an application before it found and said: a mistake is said once for the content,
    /// and refused by every application. Then it reads the formations and the Deadman chains,
    /// which a run plays without what names nothing there: that is said now and counted by each
    /// run that plays it. A host whose runs may be shown gives `checkViews`, which is called with
    /// the content's other checks whether or not a run is shown, so that every mode checks the
    /// same content.
    ///
    /// `workerCount` is the number of threads for each frame's parallel work, the calling thread
    /// among them: 1 runs it on the calling thread alone; 0, a negative number, and a number above
    /// the processors mean one for each processor. Throws `InvalidOperationException` while
    /// another application lives.
    explicit Simulator(int workerCount = 1, ViewContentCheck checkViews = nullptr);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator();

    Application& GetApplication() { return _app; }
    const LocalPlayer& GetPlayer() const { return _kept->Player; }

    /// `mode` is an entry of the content's "Runs.json", which holds `RunOptions` by name. `seed`
    /// decides the fight and the choice of cards: one outside 0 to 2^31-1, which the fight's
    /// generator does not take, throws `ArgumentOutOfRangeException`. Throws what the run throws. A
    /// run that an hour of play does not end is given up: its summary is unfinished and says what
    /// holds it, and the next run plays as though it had ended. A `view` shows the run, and changes
    /// nothing in it. A `pick` chooses the cards in place of the driver's own choice, as
    /// `RunDriver::Pick` does.
    RunSummary Play(std::string_view mode, std::int64_t seed, IRunView* view = nullptr,
                    CardPick pick = nullptr);
    /// As `Play`, for a run of a batch, which must not end the others: what the run throws ends it
    /// as failed, and its summary says the error and keeps what the run did until then. The next
    /// run plays as though it had ended. A call that breaks the application's rules still throws.
    RunSummary PlayInBatch(std::string_view mode, std::int64_t seed, IRunView* view = nullptr,
                           CardPick pick = nullptr);

private:
    RunSummary Play(std::string_view mode, std::int64_t seed, IRunView* view, CardPick pick,
                    bool keepsFailure, std::string_view call);

    /// What a run reads of the simulator, which a `Play` in progress keeps though the simulator
    /// goes.
    struct Kept {
        LocalPlayer Player;
        /// What loading the content warned of, which every run's summary counts among its own.
        int LoadWarnings = 0;
        /// The files whose warnings (unknown keys, or what the checks said of them) loading
        /// counted; each run counts those of the others that it reads, said in it or before it.
        std::set<std::string, std::less<>> FilesWarnedAtLoad;
    };

    /// What loading the content logs, counted from the moment the application holds the process,
    /// before which nothing may subscribe to its events. Null once the simulator is made.
    std::unique_ptr<ErrorCounter> _loadErrors;
    std::unique_ptr<RereadWarnings> _loadRereads;
    Application _app;
    std::shared_ptr<Kept> _kept = std::make_shared<Kept>();
};

} // namespace Wallkeep::Sample
