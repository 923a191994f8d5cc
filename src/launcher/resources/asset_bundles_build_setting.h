#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::GameMain {

/// The settings of the content build, a built-in resource. Only the custom remote path matters to
/// the running client.
struct AssetBundlesBuildSetting {
    /// Its place in the project.
    static constexpr std::string_view Path = "Assets/Resources/AssetBundlesBuildSetting.asset";

    /// Read on first use. A package without the resource has the defaults.
    static AssetBundlesBuildSetting& GetSetting();
    static void DescribeFields(FieldTable<AssetBundlesBuildSetting>& fields);

    std::string outputPath;
    bool forceRebuild = false;
    bool clearFiles = false;
    bool useChunkBasedCompression = false;
    bool useCacheServer = false;
    std::string cacheServerHost;
    std::uint16_t cacheServerPort = 0;
    bool useBundleInEditor = false;
    bool copyToRemoteDir = false;
    std::string remoteDir;

    /// Takes the content from under `CustomRemoteLoadPath`, whatever root the server names.
    bool UseCustomRemoteLoadPath = false;
    std::string CustomRemoteLoadPath;
};

} // namespace Wallkeep::GameMain
