#include "easy_asset/packed_bundle_query.h"

#include "base/format.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/easy_asset_settings.h"
#include "platform/engine/folders.h"

namespace Wallkeep::EasyAsset {

namespace {

[[noreturn]] void Refuse(std::string_view bundleName, std::string_view fault) {
    throw InvalidDataException(Format("The manifest's bundle {0} {1}.", bundleName, fault));
}

std::optional<std::string> FindBuiltInCopy(const AssetBundleManifest& builtIn,
                                           const AdressesDetails& record,
                                           const BundleDetails& remote) {
    const BundleDetails* copy = builtIn.Details.TryGetValue(record.m_BundleName);
    if (!copy || copy->m_Hash != remote.m_Hash || copy->m_Crc != remote.m_Crc) {
        return std::nullopt;
    }
    return Format("{0}/{1}/{2}", Engine::GetFolders().StreamingAssets,
                  EasyAssetSettings::DEFAULT_DATA_FOLDER_NAME, record.m_FileName);
}

} // namespace

PackedBundleQuery::PackedBundleQuery(
    const CompatibilityAssetBundleManifestData& manifestData,
    const CompatibilityAssetBundleManifestData* buildInManifestData,
    const IRemoteService& remoteService, const std::shared_ptr<BundleCache>& cache)
    : _manifest(manifestData.ToAssetBundleManifest()) {
    manifestData.Validate();
    const AssetBundleManifest builtIn =
        buildInManifestData ? buildInManifestData->ToAssetBundleManifest() : AssetBundleManifest();

    for (const AdressesDetails& record : manifestData.m_Addresses) {
        const BundleDetails* details = _manifest.Details.TryGetValue(record.m_BundleName);
        if (!details) {
            Refuse(record.m_BundleName, "has no hash");
        }
        const BundleInfo bundle{.Cache = cache,
                                .BundleName = record.m_BundleName,
                                .FileHash = details->m_Hash,
                                .EngineCRC = details->m_Crc,
                                .FileSize = record.m_FileSize,
                                .RemoteURL = remoteService.GetRemoteMainURL(record.m_FileName),
                                .StreamingAssetPath = FindBuiltInCopy(builtIn, record, *details)};
        if (!_bundlesInfoDic.TryAdd(record.m_BundleName, bundle)) {
            Refuse(record.m_BundleName, "has two records");
        }
    }
    CheckDependencies();
    for (const AdressesDetails& record : manifestData.m_Addresses) {
        AddAssets(record);
    }
}

void PackedBundleQuery::CheckDependencies() const {
    for (const auto& [name, details] : _manifest.Details) {
        for (const std::string& dependency : details.m_Dependencies) {
            if (!_bundlesInfoDic.ContainsKey(dependency)) {
                Refuse(name, "depends on " + dependency + ", which has no record");
            }
        }
    }
}

void PackedBundleQuery::AddAssets(const AdressesDetails& record) {
    if (record.m_AssetNames.size() != record.m_Addresses.size()) {
        Refuse(record.m_BundleName, "does not have one address for each asset");
    }
    for (std::size_t i = 0; i < record.m_AssetNames.size(); ++i) {
        const std::string& name = record.m_AssetNames[i];
        if (!_assetsInfoDic.TryAdd(name, {name, record.m_Addresses[i], record.m_BundleName})) {
            EasyAssetLogger::Instance().LogError("asset [" + name + "] name duplicated !");
        }
    }
    for (const std::string& name : record.m_Scenes) {
        if (!_assetsInfoDic.TryAdd(name, {name, name, record.m_BundleName})) {
            EasyAssetLogger::Instance().LogError("Scene [" + name + "] name duplicated !");
        }
    }
}

const AssetInfo* PackedBundleQuery::GetAssetInfo(std::string_view assetName) const {
    const AssetInfo* asset = _assetsInfoDic.TryGetValue(assetName);
    if (!asset) {
        throw KeyNotFoundException(Format("asset path is invalid : '{0}'", assetName));
    }
    return asset;
}

const BundleInfo* PackedBundleQuery::GetAssetMainBundleInfo(std::string_view assetName) const {
    const AssetInfo* asset = _assetsInfoDic.TryGetValue(assetName);
    return asset ? GetBundleInfo(asset->BundleName) : nullptr;
}

const IBundleQuery::BundleList* PackedBundleQuery::GetAssetDependBundleInfos(
    std::string_view assetName) {
    const AssetInfo* asset = _assetsInfoDic.TryGetValue(assetName);
    return asset ? &GetBundleDependBundleInfos(asset->BundleName) : nullptr;
}

const BundleInfo* PackedBundleQuery::GetBundleInfo(std::string_view bundleName) const {
    return _bundlesInfoDic.TryGetValue(bundleName);
}

const IBundleQuery::BundleList& PackedBundleQuery::GetBundleDependBundleInfos(
    std::string_view bundleName) {
    if (const BundleList* known = _bundleDepends.TryGetValue(bundleName)) {
        return *known;
    }
    BundleList& dependencies = _bundleDepends.GetOrAdd(bundleName);
    for (const std::string& name : _manifest.GetAllDependencies(bundleName)) {
        dependencies.push_back(&_bundlesInfoDic.Get(name));
    }
    return dependencies;
}

} // namespace Wallkeep::EasyAsset
