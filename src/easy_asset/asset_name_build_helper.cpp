/*
 * Derives an asset's load name from its address by trimming a view, and copies the text only on
 * return.
 */
#include "easy_asset/asset_name_build_helper.h"

#include "easy_asset/manifest.h"

namespace Wallkeep::EasyAsset {

std::string AssetNameBuildHelper::GetAssetName(std::string_view bundleName,
                                               std::string_view assetAddr,
                                               const Validator& validator) {
    std::string_view name = assetAddr;
    if (name.starts_with(AdressesDetails::Resources_Path)) {
        name.remove_prefix(AdressesDetails::Resources_Path_Length);
        if (!name.ends_with(".mat")) {
            // "UI/Main.prefab" becomes "UI/Main"; without a dot, `rfind` gives `npos` and the
            // whole name stays.
            name = name.substr(0, name.rfind('.'));
        }
    }
    if (validator) {
        validator(bundleName, assetAddr, name);
    }
    return std::string(name);
}

} // namespace Wallkeep::EasyAsset
