/*
 * Turns a manifest into lookup tables and uses them to load assets and scenes from bundles in the
 * local cache. SetAssetBundleManifestData has to run first, because with empty tables no asset or
 * scene has a bundle. A load goes from the asset's key to a bundle name, then to a bundle in
 * memory, and only if there is none to the cache file that the manifest's hash leads to. Bundles
 * from either source, the cache or AddBundle, share _loadedBundles and stay there until Clear.
 */
#include "launcher/asset_provider/resource_manager.h"

#include "base/format.h"
#include "launcher/asset_provider/bundle_paths.h"
#include "platform/bundles/disk.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain {

namespace {

using Bundles::AssetBundle;

constexpr std::string_view GameCoreBundle = "gamecore";

} // namespace

void ResourceManager::SetAssetBundleManifestData(
    const EasyAsset::CompatibilityAssetBundleManifestData& data) {
    // The tables are emptied before they are filled, so nothing of an earlier manifest remains.
    // TryAdd keeps the first entry, so a scene or address listed by two bundles belongs to the
    // earlier record.
    _manifest = data.ToAssetBundleManifest();
    _fileSizeDic.Clear();
    _scenesDic.Clear();
    _assetsDic.Clear();
    for (const EasyAsset::AdressesDetails& record : data.m_Addresses) {
        for (const std::string& address : record.m_Addresses) {
            AddAddress(address, record.m_BundleName);
        }
        for (const std::string& scene : record.m_Scenes) {
            _scenesDic.TryAdd(scene, record.m_BundleName);
        }
        _fileSizeDic.TryAdd(record.m_BundleName, record.m_FileSize);
    }
}

// Under Resources_Path the key loses both the prefix and the extension: what follows the prefix as
// "UI/Main.prefab" is listed as "UI/Main". Without a dot, rfind gives npos and the path stays
// whole. Two assets that differ only in extension share a key, and the first keeps it. The entry
// itself holds the full address, which is what Load asks the bundle for.
void ResourceManager::AddAddress(const std::string& address, const std::string& bundleName) {
    if (address.starts_with(Resources_Path)) {
        const std::string path = address.substr(Resources_Path_Length);
        _assetsDic.TryAdd(path.substr(0, path.rfind('.')), ResLoadInfo{address, bundleName});
    } else if (bundleName == GameCoreBundle) {
        _assetsDic.TryAdd(address, ResLoadInfo{address, bundleName});
    }
}

ResourceManager::Loaded<Engine::Object> ResourceManager::Load(std::string_view assetPath,
                                                              Engine::AssetType type) {
    const ResLoadInfo* info = _assetsDic.TryGetValue(assetPath);
    if (!info) {
        Engine::Log::Error(Format("Asset '{0}' : Not Find It's AssetBundle", assetPath));
        return {};
    }
    AssetBundle* bundle = FindOrLoadBundle(info->assetBundleName);
    // The bundle's name is returned even when the bundle or the asset could not be loaded, so a
    // caller can tell a failed load from an unknown asset.
    return {bundle ? bundle->LoadAsset(info->assetName, type) : nullptr, info->assetBundleName};
}

ResourceManager::Loaded<Engine::Object> ResourceManager::LoadIfKnown(std::string_view assetPath,
                                                                     Engine::AssetType type) {
    if (!_assetsDic.ContainsKey(assetPath)) {
        return {};
    }
    Loaded<Engine::Object> loaded = Load(assetPath, type);
    // The name is set here, because the key was found above and Load leaves it out only for
    // unknown keys. The test is whether the bundle is in memory after the load, so an asset that
    // is lacking in a loaded bundle gives no warning.
    if (!FindBundle(*loaded.AssetBundleName)) {
        Engine::Log::Warning(
            Format("Asset '{0}' : Not Find AssetBundle From LocalDisk", assetPath));
    }
    return loaded;
}

AssetBundle* ResourceManager::LoadBundle(std::string_view bundleName) {
    // The list is complete and in loading order, so a cycle needs no care.
    for (const std::string& dependency : _manifest.GetAllDependencies(bundleName)) {
        // A dependency already in memory is not loaded again. The first one that fails ends the
        // whole load, but those loaded before it stay in _loadedBundles.
        if (dependency != bundleName && !FindBundle(dependency) && !LoadFromCache(dependency)) {
            return nullptr;
        }
    }
    return LoadFromCache(bundleName);
}

void ResourceManager::AddBundle(std::shared_ptr<AssetBundle> bundle) {
    // The name is copied before the pointer is moved into the table.
    const std::string name = Require(bundle, "The bundle").GetName();
    _loadedBundles.TryAdd(name, std::move(bundle));
}

std::shared_ptr<Engine::SceneOperation> ResourceManager::LoadSceneAsync(std::string_view sceneName,
                                                                        Engine::SceneMode mode) {
    if (const std::string* bundleName = _scenesDic.TryGetValue(sceneName)) {
        // The result is not looked at: the scene is requested from the SceneManager even if its
        // bundle is unknown or failed to load, and the caller gets that operation.
        FindOrLoadBundle(*bundleName);
    } else {
        Engine::Log::Error(Format("Scene '{0}' : Not Found It's AsssetBundle", sceneName));
    }
    return Engine::SceneManager::Instance().LoadSceneAsync(sceneName, mode);
}

std::shared_ptr<Engine::SceneOperation> ResourceManager::UnloadSceneAsync(
    std::string_view sceneName) {
    return Engine::SceneManager::Instance().UnloadSceneAsync(sceneName);
}

bool ResourceManager::IsDownloaded(std::string_view bundleName) const {
    const std::optional<std::string> file = GetCacheFile(bundleName);
    return file && Bundles::GetFileSize(*file).has_value();
}

std::uint64_t ResourceManager::GetBundleFileSize(std::string_view bundleName) const {
    const std::int64_t* size = _fileSizeDic.TryGetValue(bundleName);
    // Zero and negative sizes both count as unknown. Without the test, the cast would turn -1 into
    // 18446744073709551615.
    return size && *size > 0 ? static_cast<std::uint64_t>(*size) : 0;
}

void ResourceManager::Clear() {
    _loadedBundles.Clear();
    // Empty manifest data takes the same path as a real manifest, so the manifest and its three
    // tables are reset together.
    SetAssetBundleManifestData({});
}

AssetBundle* ResourceManager::FindOrLoadBundle(std::string_view bundleName) {
    // A bundle found in memory is returned as it is, with no look at its dependencies. That
    // includes one kept by AddBundle.
    AssetBundle* bundle = FindBundle(bundleName);
    return bundle ? bundle : LoadBundle(bundleName);
}

AssetBundle* ResourceManager::FindBundle(std::string_view bundleName) const {
    const auto* bundle = _loadedBundles.TryGetValue(bundleName);
    return bundle ? bundle->get() : nullptr;
}

// Loads this one bundle without its dependencies, which are LoadBundle's part. The manifest is
// asked first, so an unlisted name fails even if a bundle of that name is in memory. When the file
// cannot be loaded nothing is added, and the last lookup gives null.
AssetBundle* ResourceManager::LoadFromCache(std::string_view bundleName) {
    const std::optional<std::string> file = GetCacheFile(bundleName);
    if (!file) {
        Engine::Log::Error(Format("{0} Not Find The AssetBundle", bundleName));
        return nullptr;
    }
    if (!FindBundle(bundleName)) {
        if (auto bundle = AssetBundle::LoadFromFile(*file)) {
            _loadedBundles.Add(std::string(bundleName), std::move(bundle));
        }
    }
    return FindBundle(bundleName);
}

std::optional<std::string> ResourceManager::GetCacheFile(std::string_view bundleName) const {
    const EasyAsset::BundleDetails* details = _manifest.Details.TryGetValue(bundleName);
    if (!details) {
        return std::nullopt;
    }
    return BundlePaths::GetDataFile(BundlePaths::GetFolder(_localCachedPath, bundleName),
                                    details->m_Hash);
}

} // namespace Wallkeep::GameMain
