#pragma once

namespace Wallkeep::Bundles {

class AssetBundle;
class AssetHandle;
class AsyncOperation;
class BundleCache;
class BundleLoader;
class DownloadManager;
class OperationScheduler;
class Provider;
class ResourceDownloaderOperation;
struct AssetInfo;
struct BundleInfo;
enum class EOperationStatus;

} // namespace Wallkeep::Bundles

namespace Wallkeep::EasyAsset {

using Bundles::AssetHandle;
using Bundles::AssetInfo;
using Bundles::AsyncOperation;
using Bundles::BundleCache;
using Bundles::BundleInfo;
using Bundles::BundleLoader;
using Bundles::DownloadManager;
using Bundles::EOperationStatus;
using Bundles::OperationScheduler;
using Bundles::Provider;
using Bundles::ResourceDownloaderOperation;

class EasyAssets;
class IBundleQuery;
class InitializationOperation;
class IRemoteService;
class PreloadBundleProvider;
class PreLoadBundlesOperation;
class ResourceManager;
class SceneHandle;
class UnloadSceneOperation;
struct CompatibilityAssetBundleManifestData;

} // namespace Wallkeep::EasyAsset
