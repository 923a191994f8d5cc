#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Wallkeep::Bundles {

class BundleCache;

struct AssetInfo {
    std::string ToString() const { return AssetPath; }

    /// The name that the game loads it by.
    std::string AssetName;
    /// Its path inside the bundle.
    std::string AssetPath;
    std::string BundleName;
};

/// One version of one bundle, and where it can be had.
struct BundleInfo {
    bool IsStreamingAsset() const { return StreamingAssetPath.has_value(); }
    /// `EngineCRC` as text.
    std::string GetFileCRC() const { return std::to_string(EngineCRC); }
    /// Where a download of the bundle gathers.
    std::string GetTempDataFilePath() const;

    std::shared_ptr<BundleCache> Cache;
    std::string BundleName;
    std::string FileHash;
    /// Over the uncompressed content, so it holds for every form of the file.
    std::uint32_t EngineCRC = 0;
    /// Of the file on the server.
    std::int64_t FileSize = 0;
    std::string RemoteURL;
    /// The identical copy that ships with the application.
    std::optional<std::string> StreamingAssetPath;
};

} // namespace Wallkeep::Bundles
