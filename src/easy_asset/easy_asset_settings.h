#pragma once

namespace Wallkeep::EasyAsset::EasyAssetSettings {

/// The folder of the cache under the persistent data, and of the built-in bundles and their
/// manifest under the streaming assets.
inline constexpr char DEFAULT_DATA_FOLDER_NAME[] = "EasyAsset";
inline constexpr char CACHE_FILES_FOLDER_NAME[] = "CacheFiles";
inline constexpr char CACHE_BUNDLE_DATA_FILE_NAME[] = "__data";
inline constexpr char CACHE_BUNDLE_INFO_FILE_NAME[] = "__info";
/// Tries for one bundle, the first included.
inline constexpr int FAILED_TRY_AGAIN_COUNT = 3;
/// A download has stalled when fewer than these bytes came in the last these seconds: a trickle
/// of a byte a second is given up as a silence is.
inline constexpr int DOWNLOAD_TIMEOUT = 10;
inline constexpr int DOWNLOAD_STALL_BYTES = 1024;
/// A try at a bundle may take this many seconds, and as long on top as its size takes at the
/// slowest speed, in bytes a second, so that none goes on without end. The downloads at once
/// share one link: eight on a slow mobile one have some 2 KiB a second each.
inline constexpr int DOWNLOAD_LEAST_TRY_TIME = 30;
inline constexpr int DOWNLOAD_SLOWEST_SPEED = 1024;

} // namespace Wallkeep::EasyAsset::EasyAssetSettings
