#include "launcher/resources/asset_bundles_build_setting.h"

#include "base/json.h"
#include "base/process_state.h"
#include "platform/engine/folders.h"

namespace Wallkeep::GameMain {

namespace {

struct LoadedSetting {
    AssetBundlesBuildSetting Instance = FromJson<AssetBundlesBuildSetting>(
        Engine::FindResourceText("AssetBundlesBuildSetting").value_or("{}"));
};

} // namespace

AssetBundlesBuildSetting& AssetBundlesBuildSetting::GetSetting() {
    return ProcessWide<LoadedSetting>::Get().Instance;
}

void AssetBundlesBuildSetting::DescribeFields(FieldTable<AssetBundlesBuildSetting>& fields) {
    WALLKEEP_FIELD(fields, outputPath);
    WALLKEEP_FIELD(fields, forceRebuild);
    WALLKEEP_FIELD(fields, clearFiles);
    WALLKEEP_FIELD(fields, useChunkBasedCompression);
    WALLKEEP_FIELD(fields, useCacheServer);
    WALLKEEP_FIELD(fields, cacheServerHost);
    WALLKEEP_FIELD(fields, cacheServerPort);
    WALLKEEP_FIELD(fields, useBundleInEditor);
    WALLKEEP_FIELD(fields, copyToRemoteDir);
    WALLKEEP_FIELD(fields, remoteDir);
    WALLKEEP_FIELD(fields, UseCustomRemoteLoadPath);
    WALLKEEP_FIELD(fields, CustomRemoteLoadPath);
}

} // namespace Wallkeep::GameMain
