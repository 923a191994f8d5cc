#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

/// Copies the necessary bundles that ship with the package, uncompressed, into the cache of the
/// older `ResourceManager`. The launcher does not use it. Main thread only.
namespace Wallkeep::GameMain::StremingAssetsDecompressor {

/// The preference that holds the package version whose bundles were copied last.
inline constexpr std::string_view KEY = "Version_From_StremingAssets";

/// Starts the copy, which ends silently with the component, unless this version has made it and
/// `cacheDir` exists. Every callback may be empty.
///
/// `completed` is given false when nothing was copied, and true after a copy, even if bundles
/// failed: those are downloaded later.
void Check(Engine::Component& component, const std::string& cacheDir,
           std::function<void(int done, int total)> onDecompressTotalProgressChanged,
           std::function<void(float fraction)> onDecompressProgressChanged,
           std::function<void(bool)> completed);

} // namespace Wallkeep::GameMain::StremingAssetsDecompressor
