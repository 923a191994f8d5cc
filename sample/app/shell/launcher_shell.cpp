/*
 * Sets up the engine for a packaged launcher and brings up its first scene before returning.
 * Folders, application values and types go in first, because the scene is loaded on top of them.
 * The live configuration and the launcher's object are looked up only after the scene's first
 * frame.
 */
#include "sample/app/shell/launcher_shell.h"

#include "base/files.h"
#include "base/type_registry.h"
#include "launcher/live/live_configuration.h"
#include "launcher/register_types.h"
#include "platform/engine/application.h"
#include "platform/engine/folders.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/register_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/modules/module_loader.h"

namespace Wallkeep::Sample {

namespace {

void SetUpEngine(const ShellOptions& options) {
    Engine::Folders folders = Engine::Folders::Under(options.DataFolder);
    // These two leave the data folder: a `PackageFolder` of "/pkg" gives "/pkg/Resources".
    folders.Resources = options.PackageFolder + "/Resources";
    folders.StreamingAssets = options.PackageFolder + "/StreamingAssets";
    Engine::SetFolders(std::move(folders));

    Engine::Application::Instance().Version = options.PackageVersion;
    Engine::Application::Instance().CommandLine = options.CommandLine;
    Modules::SetTrustedKey(options.ModuleKey);

    Engine::RegisterTypes(TypeRegistry::Instance());
    GameMain::RegisterTypes(TypeRegistry::Instance());
}

void LoadFirstScene(const std::string& path) {
    const auto source =
        std::make_shared<Engine::SceneSource>(Engine::SceneSource{path, ReadAllText(path)});
    // Added before the load, which asks for the scene by the same path.
    Engine::SceneManager::Instance().AddSource(source);
    Engine::SceneManager::Instance().LoadSceneAsync(path, Engine::SceneMode::Single);
    // The load is asynchronous; one frame of zero seconds drives it without advancing time, so the
    // caller can look up the results at once.
    Engine::FrameLoop::Instance().Step(0.0f);
}

} // namespace

Engine::SceneObject& StartLauncher(const ShellOptions& options) {
    SetUpEngine(options);
    LoadFirstScene(options.PackageFolder + "/Launcher.scene");

    const auto& local =
        Require(GameMain::LiveConfiguration::Instance().Configuration, "The local configuration");
    // An empty URL keeps the configuration's own, and then no live configuration is required.
    if (!options.ServerUrl.empty()) {
        Require(local.GetLiveConfig(), "The live configuration").ServerUrl = options.ServerUrl;
    }
    return Require(Engine::World::Instance().Find("Launcher"), "The launcher's scene");
}

} // namespace Wallkeep::Sample
