/*
 * Takes the application from the launcher's last step to the end of a run. The module entry
 * registers the component types, and when a GameCoreLoader starts, it installs the services and
 * gives the shell PlayOneRun as its main loop. PlayOneRun sets up the server and the simulator,
 * passes through the lobby, the notices and the sign-in, and then plays with a battle view.
 * Loading the lobby and the notices runs engine frames until they are ready, while waiting for the
 * server does not.
 */
#include <string>

#include "async_ui/ui_view_context_manager.h"
#include "base/format.h"
#include "easy_asset/scene_providers.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/resources/resource_loader.h"
#include "platform/modules/module_entry.h"
#include "sample/app/module/install_services.h"
#include "sample/app/module/remote_server.h"
#include "sample/app/module/text_views.h"
#include "sample/app/run/error_counter.h"
#include "sample/app/run/simulator.h"
#include "sample/app/shell/shell_link.h"
#include "sample/app/view/battle_view.h"

// The application module: it enters the lobby and the game server, and plays one run.
namespace Wallkeep::Sample {
namespace {

using GameMain::LiveController;
namespace Reason = GameMain::LiveOperationReason;

/// For what comes from bundles that are present, which takes a few frames.
void UpdateUntil(Application& app, std::string_view what, FunctionRef<bool()> isDone) {
    const ErrorCounter errors;
    // No time limit applies: the wait ends when the condition holds or an error is counted. The
    // condition is tested first, so something already loaded costs no frame.
    while (!isDone()) {
        app.Update();
        if (errors.GetCount() > 0) {
            throw InvalidDataException(Format("{0} did not load: {1}", what, errors.Describe()));
        }
    }
}

/// This ends the launcher's scene, and brings the view layer.
void EnterLobby(Application& app) {
    const auto scene =
        GameMain::ResourceLoader::Instance().LoadSceneAsync("Lobby", Engine::SceneMode::Single, 0);
    UpdateUntil(app, "The lobby", [&] { return scene->IsDone(); });
    LiveController::Instance().ReportOperation(Reason::LoadLobby);
}

void ShowNotices(Application& app) {
    LiveController& live = LiveController::Instance();
    const auto notices = live.RequireClientConfig().GameNotices;
    if (!notices || !live.CheckShowGameNotice()) {
        return;
    }
    auto& views = AsyncUIManager::UIViewContextManager::Instance();
    for (const GameMain::GameNotice& notice : *notices) {
        const auto view = views.Open<TextView>("Notice", [&](TextView* opening) {
            opening->CustomAction(
                Format("{0}: {1}", notice.Title.value_or(""), notice.Content.value_or("")));
        });
        // The notices share one view name, so each has to be open, and then closed again, before
        // the next can take its place.
        UpdateUntil(app, "The notice", [&] { return view->IsOpen(); });
        views.Close("Notice");
    }
    // Reached once the last notice has been shown; an exception on the way skips it.
    live.EnsureShowGameNotice();
}

std::string FindGameServer(const std::string& scheme) {
    if (const auto& urls = LiveController::Instance().RequireClientConfig().AgentUrls) {
        for (const std::string& url : *urls) {
            if (url.starts_with(scheme + "://")) {
                return url;
            }
        }
    }
    // A configuration without a list ends here too, just like a list without a match.
    throw KeyNotFoundException(Format("The version server names no {0} game server.", scheme));
}

void EnterGame(RemoteServer& server, int userId) {
    ShellLink& shell = ShellLink::Instance();
    const std::string url = FindGameServer(shell.Transport);
    // This returns after the server has answered, so the success below is not reported early.
    server.EnterGame(url, userId);
    LiveController::Instance().ReportOperation(Reason::EnterGameSuccess, url);
    shell.OnShow(Format("Entered the game at {0} as player {1}.", url, userId));
}

RunSummary PlayOneRun() {
    const ShellLink& shell = ShellLink::Instance();
    // Declared before the simulator and so destroyed after it, because the simulator's application
    // is given a reference to this server.
    RemoteServer server;
    Simulator simulator(shell.Workers, &BattleView::CheckContent);
    Application& app = simulator.GetApplication();
    app.SetSettlementServer(server);

    // The lobby goes first because the notices need the view layer that comes with it.
    EnterLobby(app);
    ShowNotices(app);
    EnterGame(server, simulator.GetPlayer().UserId);

    const ErrorCounter viewStart;
    BattleView view;
    // Read before the run starts, so that this number covers the making of the view and nothing of
    // the run itself.
    const int viewWarnings = viewStart.GetWarningCount();
    LiveController::Instance().ReportOperation(Reason::ShowFightView);
    RunSummary summary = simulator.Play(shell.Mode, shell.Seed, &view);
    // What the views read as they start counts among the run's warnings, as the content does.
    summary.Warnings += viewWarnings;
    return summary;
}

/// The launcher makes one of these as its last step.
class GameCoreLoader final : public Engine::Component {
    void DoStart() override {
        InstallServices();
        // The function is just handed over here; the run begins when the shell calls it.
        ShellLink::Instance().MainLoop = &PlayOneRun;
    }
};

// The names are strings apart from the C++ names, so renaming a class does not change the name it
// is registered under.
void RegisterTypes(TypeModule& types) {
    types.Add<GameCoreLoader, Engine::Component>("GameCoreLoader");
    types.Add<TextView, Engine::Component>("Sample.TextView");
    types.Add<TextViewLayer, Engine::Component>("Sample.TextViewLayer");
}

} // namespace
} // namespace Wallkeep::Sample

WALLKEEP_MODULE("GameCoreLoader", Wallkeep::Sample::RegisterTypes)
