#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Wallkeep::EasyAsset::AssetNameBuildHelper {

using Validator = std::function<void(std::string_view bundleName, std::string_view address,
                                     std::string_view name)>;

/// The name that the game loads an asset by. An address under "Assets/Resource/" loses that folder
/// and, unless it ends in ".mat", everything from its last dot on; any other stays as it is.
std::string GetAssetName(std::string_view bundleName, std::string_view assetAddr,
                         const Validator& validator = {});

} // namespace Wallkeep::EasyAsset::AssetNameBuildHelper
