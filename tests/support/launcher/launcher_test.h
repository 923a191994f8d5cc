#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/function_ref.h"
#include "base/temp_folder.h"
#include "launcher/live/client_config.h"
#include "platform/engine/scene_object.h"
#include "sample/app/shell/launcher_shell.h"
#include "sample/services/content_server.h"
#include "sample/services/report_server.h"
#include "sample/services/version_server.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep {

namespace Analytics {
class RecordingSdk;
}

namespace Native {
class RecordingJava;
}

/// The sample's first scene on an Android device, with its servers on the loopback address. The
/// engine's time stands still while a test waits, so retries come only when it lets time `Pass`.
class LauncherTest : public ProcessTest {
protected:
    struct Servers {
        /// Serves a copy of the packed content, in `Root`.
        Servers();

        TempFolder Root;
        Sample::ContentServer Content{Root.GetPath()};
        Sample::ReportServer Reports;
        std::optional<Sample::VersionServer> Version;
    };

    LauncherTest();
    ~LauncherTest() override;

    /// Starts the servers, whose answer lets the launcher run through at version 1.0.7.
    void StartServers();
    /// Has the version server give `_answer` as it is now.
    void Publish();
    /// Packs the served content again, after `change` has edited the unpacked folder.
    void Repack(FunctionRef<void(const std::string& folder)> change);

    /// Loads the first scene, as a new process with the same data folder would.
    void Launch();
    static void Pass(float seconds);
    static void Await(FunctionRef<bool()> condition);
    /// Waits for one more analytics event of that step: "3 ok", "3.2 failed".
    void AwaitStep(const std::string& step);
    void AwaitHandOver();
    /// Waits until the report server has that many, and gives their reasons.
    std::vector<int> AwaitReports(std::size_t count);

    /// The analytics events of this launch.
    std::vector<std::string> GetSteps() const;
    /// The engine's log of this launch.
    const std::vector<std::string>& GetLog();
    bool HasLogged(std::string_view part);
    /// The paths asked of the content server since the last call.
    std::vector<std::string> TakeDownloads();

    // By path under the scene's root.
    Engine::SceneObject& Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const;
    void Click(std::string_view path) const;

    TempFolder _data;
    Sample::ShellOptions _options;
    GameMain::ClientConfig _answer;
    std::optional<Servers> _servers;
    Native::RecordingJava* _java = nullptr;

private:
    Analytics::RecordingSdk* _analytics = nullptr;
    std::optional<EngineLogRecorder> _recorder;
    std::vector<std::string> _log;
    Engine::Ref<Engine::SceneObject> _scene;
};

} // namespace Wallkeep
