/*
 * Runs the resource loader on its own against local servers and reads back what each version check
 * led to. The fixture packs one template into the served content, points the engine's folders at a
 * temporary data folder and records both endings of a check in one list. A test then starts a
 * check, waits for an entry and loads the template. The requests taken from the server tell a
 * bundle that was fetched from one that was already on the disk.
 */
#include "launcher/resources/resource_loader.h"

#include <filesystem>

#include "base/files.h"
#include "common/timers/timer_factory.h"
#include "easy_asset/easy_assets.h"
#include "launcher/live/live_controller.h"
#include "platform/engine/folders.h"
#include "platform/engine/scene_template.h"
#include "sample/app/host/standard_timer_factory.h"
#include "tests/support/launcher/launcher_test.h"

namespace Wallkeep::GameMain {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* TemplateName = "AppLoader/PFBGameCoreLoader";

/// The loader alone, without the launcher's scene.
class ResourceLoaderTest : public LauncherTest {
protected:
    ResourceLoaderTest() {
        StartServers();
        Repack([](const std::string& folder) {
            WriteFileAtomically(folder + "/Assets/Resource/AppLoader/PFBGameCoreLoader.template",
                                AsBytes("{}"));
        });
        Engine::SetFolders(Engine::Folders::Under(_data.GetPath()));
        // Success goes into the same list as an error's text, so a wait for a first entry ends
        // either way.
        Loader().OnResourceLoaderInitialized += [this](ResourceLoader&) { _ends.push_back("ok"); };
        Loader().OnError += [this](const std::string& error) { _ends.push_back(error); };
    }

    static ResourceLoader& Loader() { return ResourceLoader::Instance(); }

    std::string CheckVersion(std::string root) {
        // An entry left by an earlier check would end the wait at once and be returned as this
        // check's result.
        _ends.clear();
        Loader().CheckVersion(std::move(root));
        Await([&] { return !_ends.empty(); });
        return _ends.front();
    }

    std::shared_ptr<Engine::IAssetHandle> LoadTemplate(const char* name = TemplateName) {
        const auto loading = ResourceLoader::LoadAssetAsync<Engine::SceneObject>(name);
        Await([&] { return loading.IsCompleted(); });
        return loading.GetResult();
    }

    EngineLogRecorder _engineLog;
    std::vector<std::string> _ends;
};

TEST_F(ResourceLoaderTest, BuiltInBundlesServeOnlyUnderASoundManifest) {
    const std::string builtIn = _data.PathOf("streaming/EasyAsset");
    std::filesystem::create_directories(builtIn);
    std::filesystem::copy(_servers->Root.PathOf("Android"), builtIn);
    ASSERT_EQ(CheckVersion(_servers->Content.GetUrl()), "ok");
    EXPECT_NE(LoadTemplate("AppLoader\\PFBGameCoreLoader")->GetAssetObject(), nullptr);
    // No bundle was asked for, so the template came out of the built-in folder, although its path
    // was written with a backslash.
    EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/manifest.json"));

    // With the persistent folder gone and the built-in manifest cut to a lone brace, the built-in
    // bundle is still there but is not used: the same template now costs a download.
    std::filesystem::remove_all(_data.PathOf("persistent"));
    WriteFileAtomically(builtIn + "/manifest.json", AsBytes("{"));
    ASSERT_EQ(CheckVersion(_servers->Content.GetUrl()), "ok");
    EXPECT_NE(LoadTemplate()->GetAssetObject(), nullptr);
    EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/manifest.json", "/Android/apploader"));
}

TEST_F(ResourceLoaderTest, AManifestThatTheAssetSystemRefusesRaisesAnError) {
    const std::string path = _servers->Root.PathOf("Android/manifest.json");
    Json manifest = Json::Parse(ReadAllText(path));
    Json records = manifest.At("m_Addresses");
    // The text stays well-formed JSON; the trouble is that its first address record now appears
    // twice.
    records.Add(records.GetElements().front());
    manifest.Set("m_Addresses", records);
    WriteFileAtomically(path, AsBytes(manifest.ToString()));

    EXPECT_NE(CheckVersion(_servers->Content.GetUrl()), "ok");
    EXPECT_EQ(CheckVersion(_servers->Content.GetUrl() + "/x"),
              _servers->Content.GetUrl() + "/x/Android/manifest.json : HTTP/1.1 404 Error");
}

TEST_F(ResourceLoaderTest, ACustomRemotePathReplacesTheRoot) {
    const Json setting = Json::Object(
        {{"UseCustomRemoteLoadPath", true}, {"CustomRemoteLoadPath", _servers->Content.GetUrl()}});
    WriteFileAtomically(_data.PathOf("resources/AssetBundlesBuildSetting.json"),
                        AsBytes(setting.ToString()));
    LiveController::Instance().SetConfig(std::make_shared<LiveConfig>(LiveConfig{.PlatformId = 3}));
    LiveController::Instance().SetClientConfig(std::make_shared<ClientConfig>(_answer));

    // Nothing is expected from this address: the one request goes to the custom path, where 3 is
    // the platform id set above. The check's result is not looked at, only where it asked.
    CheckVersion("http://127.0.0.1:1");
    EXPECT_THAT(TakeDownloads(), ElementsAre("/3/1.0.7/Android/manifest.json"));
    EXPECT_THAT(_engineLog.Take().back(), HasSubstr("Warning: ResourceLoader Using Custom"));
}

TEST_F(ResourceLoaderTest, ACheckThatIsOvertakenWhileInitialisingStaysSilent) {
    bool hasManifest = false;
    // Marks the moment between the end of the first download and the end of its initialisation.
    // The first check is started on the loader itself, because the helper would wait until it is
    // over.
    Loader().OnDownloadedManifest += [&] { hasManifest = true; };
    Loader().CheckVersion(_servers->Content.GetUrl());
    Await([&] { return hasManifest; });
    EXPECT_EQ(CheckVersion(_servers->Content.GetUrl()), "ok");
}

TEST_F(ResourceLoaderTest, ACheckThatOvertakesADownloadLeavesBothToInitialiseTheNewestSystem) {
    Loader().CheckVersion(_servers->Content.GetUrl());
    Loader().CheckVersion(_servers->Content.GetUrl());
    Await([&] { return _ends.size() == 2; });
    EXPECT_THAT(_ends, ElementsAre("ok", "ok"));
    EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/manifest.json", "/Android/manifest.json"));
    EXPECT_NE(LoadTemplate()->GetAssetObject(), nullptr);
}

TEST_F(ResourceLoaderTest, WhatNothingHoldsIsUnloadedAtTheInterval) {
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
    ASSERT_EQ(CheckVersion(_servers->Content.GetUrl()), "ok");
    const auto handle = LoadTemplate();
    // This reference does not keep the asset alive; it turns false once the asset is unloaded.
    const Engine::Ref<Engine::Object> asset = handle->GetAssetObject();
    handle->Release();

    Loader().EnableCheckUnloadUnusedAssets(10);
    // The interval is 10 s: the asset survives 9 s without a holder and is gone at 10.5 s.
    Pass(9.0f);
    EXPECT_TRUE(asset);
    Pass(1.5f);
    EXPECT_FALSE(asset);
}

TEST_F(ResourceLoaderTest, ItsEndAbortsWhatIsRunning) {
    ASSERT_EQ(CheckVersion(_servers->Content.GetUrl()), "ok");
    // The packages are dereferenced without a test, so the check above has to succeed first.
    const auto download = Loader().CreateBundlesDownloader(*Loader().GetNecessaryPackages());
    download->BeginDownload();
    EXPECT_FALSE(ResourceLoader::Destroyed());

    Engine::Destroy(Loader().GetSceneObject());
    EXPECT_TRUE(ResourceLoader::Destroyed());
    EXPECT_EQ(download->GetStatus(), Bundles::EOperationStatus::Failed);
    EXPECT_THROW(Loader().Load<Engine::SceneObject>(TemplateName, 0), NullReferenceException);
}

} // namespace
} // namespace Wallkeep::GameMain
