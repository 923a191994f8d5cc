#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/temp_folder.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/easy_assets.h"
#include "easy_asset/manifest.h"
#include "platform/engine/frame_loop.h"
#include "sample/services/content_server.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::EasyAsset {

/// Bytes that do not compress, the same on every call.
std::string MakeNoise(std::size_t size);

/// A device, a project and a content server in a temporary folder. Engine frames update `Assets`,
/// and the fixture is its logger and its remote service.
class AssetTest : public ProcessTest, public IRemoteService, public ILogger {
protected:
    using Names = std::vector<std::string>;
    /// Path under "Assets/Resource/", and content.
    using Files = std::vector<std::pair<std::string, std::string>>;

    AssetTest();
    ~AssetTest() override;

    void AddBundle(const std::string& name, const Files& files, const Names& dependencies = {});
    /// Packs the bundles onto the server, and reads `Manifest` back from there.
    void Publish();
    /// Replaces `Assets`, as a new start of the application does, and waits until it is ready.
    std::shared_ptr<InitializationOperation> Start(
        const CompatibilityAssetBundleManifestData* builtIn = nullptr, bool simulates = false);

    /// Steps frames until the operation or handle is done.
    template <class Pointer>
    static Pointer Await(Pointer work) {
        StepWhile([&] { return !work->IsDone(); });
        return work;
    }
    static void StepWhile(FunctionRef<bool()> condition);
    static void Step(int frames = 1);

    std::shared_ptr<ResourceDownloaderOperation> Download(const Names& bundles);
    std::shared_ptr<PreLoadBundlesOperation> Preload(const Names& bundles);

    /// Since the last call, as "name" or "name range".
    Names TakeRequests();
    /// A file in the bundle's cache entry.
    std::string GetCachePath(const std::string& bundle, const std::string& file) const;

    std::string GetRemoteMainURL(std::string_view fileName) const override;
    std::string GetRemoteFallbackURL(std::string_view fileName) const override {
        return GetRemoteMainURL(fileName);
    }
    void LogInfo(std::string_view message) override { Infos.emplace_back(message); }
    void LogWarning(std::string_view message) override { LogError(message); }
    void LogError(std::string_view message) override { Errors.emplace_back(message); }
    void LogException(const std::exception_ptr& failure) override { LogError(ToString(failure)); }

    TempFolder Folder;
    Sample::ContentServer Server{Folder.PathOf("server")};
    /// Where the manifests of later starts find the bundles.
    std::string RemoteRoot = Server.GetUrl();
    /// What a test does not take from it fails that test.
    EngineLogRecorder EngineLog;
    CompatibilityAssetBundleManifestData Manifest;
    Names Infos;
    Names Errors;
    /// The bundles whose unload was announced.
    Names Unloaded;
    std::unique_ptr<EasyAssets> Assets;

private:
    Json _plan = Json::Array();
    Subscription _updating;
};

} // namespace Wallkeep::EasyAsset
