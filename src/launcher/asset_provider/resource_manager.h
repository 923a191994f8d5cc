#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "easy_asset/manifest.h"
#include "platform/bundles/asset_bundle.h"

namespace Wallkeep::GameMain {

/// The older bundle manager: it loads, at once, from a cache that a `ResourceDownloadManager`
/// fills. The launcher does not use it; it is there for the application module. Main thread only.
class ResourceManager {
public:
    static constexpr std::string_view Resources_Path = EasyAsset::AdressesDetails::Resources_Path;
    static constexpr std::size_t Resources_Path_Length = Resources_Path.size();

    struct ResLoadInfo {
        /// The asset's project path.
        std::string assetName;
        std::string assetBundleName;
    };

    template <class T>
    struct Loaded {
        /// Null when the load failed. It lives until `Clear`.
        T* Asset = nullptr;
        /// None for an unknown asset.
        std::optional<std::string> AssetBundleName;
    };

    explicit ResourceManager(std::string localCachedPath)
        : _localCachedPath(std::move(localCachedPath)) {}

    /// Replaces the tables. Bundles that are loaded stay so.
    void SetAssetBundleManifestData(const EasyAsset::CompatibilityAssetBundleManifestData& data);
    const EasyAsset::AssetBundleManifest& GetAssetBundleManifest() const { return _manifest; }
    /// By the path under `Resources_Path`, without extension. Of the assets outside that folder
    /// only those of the bundle "gamecore" are listed, by their whole address.
    const LogicDictionary<std::string, ResLoadInfo>& GetAssetsMap() const { return _assetsDic; }

    /// Logs an unknown asset, but not a bundle that is missing from the cache.
    Loaded<Engine::Object> Load(std::string_view assetPath, Engine::AssetType type);
    /// Logs a bundle that is missing from the cache, but not an unknown asset.
    template <class T>
    Loaded<T> Load(std::string_view assetPath) {
        const auto [asset, bundleName] = LoadIfKnown(assetPath, Engine::AssetType::Of<T>());
        return {dynamic_cast<T*>(asset), bundleName};
    }

    /// With its dependencies. Null when any of them is unknown, not cached or unsound.
    Bundles::AssetBundle* LoadBundle(std::string_view bundleName);
    /// Keeps a bundle that was loaded elsewhere. The first of a name stays.
    void AddBundle(std::shared_ptr<Bundles::AssetBundle> bundle);

    // These give what `Engine::SceneManager` does.
    std::shared_ptr<Engine::SceneOperation> LoadSceneAsync(std::string_view sceneName,
                                                           Engine::SceneMode mode);
    std::shared_ptr<Engine::SceneOperation> UnloadSceneAsync(std::string_view sceneName);

    /// Whether the cache holds the manifest's version of the bundle.
    bool IsDownloaded(std::string_view bundleName) const;
    /// 0 when it is not known.
    std::uint64_t GetBundleFileSize(std::string_view bundleName) const;

    /// Lets go of the bundles and forgets the manifest.
    void Clear();

private:
    void AddAddress(const std::string& address, const std::string& bundleName);
    Loaded<Engine::Object> LoadIfKnown(std::string_view assetPath, Engine::AssetType type);
    Bundles::AssetBundle* FindOrLoadBundle(std::string_view bundleName);
    Bundles::AssetBundle* FindBundle(std::string_view bundleName) const;
    Bundles::AssetBundle* LoadFromCache(std::string_view bundleName);
    /// None for a bundle that the manifest does not list.
    std::optional<std::string> GetCacheFile(std::string_view bundleName) const;

    std::string _localCachedPath;
    EasyAsset::AssetBundleManifest _manifest;
    LogicDictionary<std::string, std::int64_t> _fileSizeDic;
    LogicDictionary<std::string, ResLoadInfo> _assetsDic;
    /// The bundle of each scene.
    LogicDictionary<std::string, std::string> _scenesDic;
    LogicDictionary<std::string, std::shared_ptr<Bundles::AssetBundle>> _loadedBundles;
};

} // namespace Wallkeep::GameMain
