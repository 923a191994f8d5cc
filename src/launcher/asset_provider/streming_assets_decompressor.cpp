/*
 * Check compares the version kept under KEY with the application's and starts Decompress when they
 * differ or the cache folder is gone. Decompress reads the shipped manifest, makes the folder,
 * waits for CopyBundles and then stores the version. That order matters: a copy cut short leaves
 * the old version in place, so the next Check starts again. The waits are a frame at a time on the
 * component, and progress and outcome reach the caller only through the callbacks.
 */
#include "launcher/asset_provider/streming_assets_decompressor.h"

#include <filesystem>
#include <optional>

#include "base/files.h"
#include "base/task.h"
#include "easy_asset/easy_asset_settings.h"
#include "easy_asset/manifest.h"
#include "launcher/asset_provider/bundle_paths.h"
#include "launcher/common/notify.h"
#include "platform/bundles/bundle_file.h"
#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/folders.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/wait.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain::StremingAssetsDecompressor {

namespace {

using ManifestData = EasyAsset::CompatibilityAssetBundleManifestData;

struct Callbacks {
    std::function<void(int, int)> OnTotalProgress;
    std::function<void(float)> OnProgress;
    std::function<void(bool)> OnCompleted;
};

std::string GetSourceFolder() {
    return std::filesystem::absolute(Engine::GetFolders().StreamingAssets) /
           EasyAsset::EasyAssetSettings::DEFAULT_DATA_FOLDER_NAME;
}

/// None when it is missing or malformed, or names a place outside the cache.
Task<std::optional<ManifestData>> ReadManifest(Engine::Component* owner) {
    Engine::WebRequestOptions options;
    // The path is escaped because characters such as a space, '#' or '%' cannot stand as they are
    // in a URL.
    options.Url =
        "file://" + BundlePaths::EscapePath(GetSourceFolder() + "/" + EasyAsset::ManifestFileName);
    options.AllowsFiles = true;
    const Engine::WebRequest request(std::move(options));
    while (!request.IsDone()) {
        co_await Engine::NextFrame(owner);
    }
    std::optional<ManifestData> data;
    if (request.GetResult() == Engine::WebResult::Success) {
        // Parsing runs under Guard, so text that is no manifest leaves data empty, and the caller
        // sees the same result as for a missing file.
        Engine::Log::Guard([&] { data = ManifestData::FromJson(request.GetText()); });
    }
    co_return data;
}

// The arguments are taken by value because the coroutine outlives the statement that starts it and
// needs them after each wait. m_NecessaryPackages must be present, which Decompress checks before
// the call.
Task<> CopyBundles(Engine::Component* owner, std::string cacheDir, ManifestData data,
                   Callbacks callbacks) {
    const EasyAsset::AssetBundleManifest manifest = data.ToAssetBundleManifest();
    const int total = static_cast<int>(data.m_NecessaryPackages->size());
    int done = 0;
    for (const std::string& name : *data.m_NecessaryPackages) {
        // The count is of bundles finished before this one: three packages report 0, 1 and 2 of 3,
        // and the call after the loop reports 3 of 3. A name the manifest does not list is skipped
        // but still counted.
        Notify(callbacks.OnTotalProgress, done++, total);
        const EasyAsset::BundleDetails* details = manifest.Details.TryGetValue(name);
        if (!details) {
            continue;
        }
        // The target path is built as in ResourceManager::GetCacheFile, from folder, name and
        // hash, so a manager with the same cache folder finds the copy.
        Bundles::BundleRecompression copy(
            JoinInsideFolder(GetSourceFolder(), details->m_FileName),
            BundlePaths::GetDataFile(BundlePaths::GetFolder(cacheDir, name), details->m_Hash),
            Bundles::Compression::None, details->m_Crc);
        // One step is made per frame, which spreads a large bundle over many frames. A copy that
        // fails ends its own loop and the next bundle follows.
        while (!copy.IsDone()) {
            co_await Engine::NextFrame(owner);
            copy.Step();
            Notify(callbacks.OnProgress, copy.GetProgress());
        }
    }
    Notify(callbacks.OnTotalProgress, total, total);
}

Task<> Decompress(Engine::Component* owner, std::string cacheDir, Callbacks callbacks) {
    const std::optional<ManifestData> data = co_await ReadManifest(owner);
    if (!data) {
        Notify(callbacks.OnCompleted, false);
        co_return;
    }
    // Where the folder cannot be made the copies fail, and the next check tries again.
    std::error_code ignored;
    std::filesystem::create_directories(cacheDir, ignored);
    // A manifest without this list copies nothing, yet the version is stored and completion is
    // reported as true.
    if (data->m_NecessaryPackages) {
        const Task<> copying = CopyBundles(owner, cacheDir, *data, callbacks);
        co_await copying;
    }
    Engine::Preferences& preferences = Engine::Preferences::Instance();
    preferences.SetString(KEY, Engine::Application::Instance().Version);
    preferences.Save();
    Notify(callbacks.OnCompleted, true);
}

} // namespace

void Check(Engine::Component& component, const std::string& cacheDir,
           std::function<void(int, int)> onDecompressTotalProgressChanged,
           std::function<void(float)> onDecompressProgressChanged,
           std::function<void(bool)> completed) {
    // A matching version is not enough: if the cache folder was deleted, the copy is made again.
    const bool isCurrent =
        Engine::Preferences::Instance().GetString(KEY) == Engine::Application::Instance().Version;
    std::error_code ignored;
    if (isCurrent && std::filesystem::is_directory(cacheDir, ignored)) {
        // On this path the callback runs before Check returns, so the caller must be ready for it
        // by then.
        Notify(completed, false);
        return;
    }
    Callbacks callbacks{std::move(onDecompressTotalProgressChanged),
                        std::move(onDecompressProgressChanged), std::move(completed)};
    Decompress(&component, cacheDir, std::move(callbacks)).Forget();
}

} // namespace Wallkeep::GameMain::StremingAssetsDecompressor
