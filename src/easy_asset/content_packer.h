#pragma once

#include <string>

#include "easy_asset/manifest.h"

namespace Wallkeep::EasyAsset {

/// Packs a content folder into bundle files and their "manifest.json", as its "bundles.json" says:
///
///     [{"Name": "shared", "Paths": ["Assets/Resource/Icons.atlas"]},
///      {"Name": "lobby", "Paths": ["Assets/Resource/Lobby"], "Dependencies": ["shared"],
///       "Necessary": true}]
///
/// A path is a file, or a folder with all that it holds; a file's path from the content folder is
/// its address, and its extension gives its `Bundles::AssetKind`. A bundle's file is named like the
/// bundle. The same content gives the same bytes. Content with a fault, such as two assets of one
/// name, is an `IOException`, and then nothing is written.
CompatibilityAssetBundleManifestData PackContent(const std::string& contentFolder,
                                                 const std::string& outputFolder);

} // namespace Wallkeep::EasyAsset
