#pragma once

#include <memory>
#include <string_view>

#include "app_client/client_app.h"
#include "base/function_ref.h"
#include "sample/app/run/local_server.h"
#include "sample/app/run/run_claims.h"

namespace Wallkeep::Sample {

/// The shapes of the sample's own tables, as their loaders tell them to `ContentReferences`.
namespace ContentTables {
inline constexpr std::string_view Player = "Sample.Player";
} // namespace ContentTables

/// Registers the fight's, the models' and the run's types, in the order in which their define files
/// load, and the names that the game's content gives for other content. Once in a process.
void RegisterGameTypes();

/// The least application that can play runs, in simulator mode. It loads the content's tables,
/// starts the services that all runs share, and stops them when it goes. `StartHost` and
/// `RegisterGameTypes` come first.
///
/// A process holds one application at a time, and calls it and its run only from the thread that
/// made it; see `ApplicationClaim`.
class Application final : public AppClient::IApp {
    // First, so that a second application is refused before anything is touched.
    ApplicationClaim _claim{*this};

    class Services;
    /// What the fight reaches through `FightCoreHelper`. A run that a callback of its own ends by
    /// destroying the application keeps them until the call that raised the callback returns.
    std::shared_ptr<Services> _services;

public:
    LocalServer& Server;

    /// `workerCount` threads share each frame's parallel work, the calling thread among them; 0, a
    /// negative number and a number above the processors mean one for each processor. Throws
    /// `InvalidOperationException` when another application lives or the game's types are not
    /// registered.
    explicit Application(int workerCount = 1);
    /// The same, and calls `claimed` once the application holds the process, before it touches
    /// anything: what subscribes to the process's events goes there, since a second application
    /// is refused before it.
    Application(int workerCount, FunctionRef<void()> claimed);
    /// Ends a run that is still alive.
    ~Application() override;

    ISettlementServer& GetSettlementServer() const { return *_settlementServer; }
    /// From the next run on, reports go there instead of to `Server`. It must outlive the runs.
    void SetSettlementServer(ISettlementServer& server);

    /// One engine frame, and in it one logic frame of a run that has started and is not paused.
    /// What the logic frame throws reaches the caller. A call from inside a callback or event of a
    /// frame, or of a call of the run in progress (`RunDriver::Pick`, ...), throws
    /// `InvalidOperationException`: it would run a frame in the middle of another, or of the call.
    void Update();

    /// Throws `InvalidOperationException` unless this is the thread that made the application.
    /// `call` names the caller in the message.
    void CheckThread(std::string_view call) const { _claim.CheckThread(call); }
    /// The same, and throws while a run of this application lives.
    void CheckNoRun(std::string_view call) const { _claim.CheckNoRun(call); }

    /// Logs a warning for whatever is still rented. Between runs, nothing is.
    static void DumpLeaks();

private:
    class DropSchemes;

    ISettlementServer* _settlementServer = nullptr;
};

} // namespace Wallkeep::Sample
