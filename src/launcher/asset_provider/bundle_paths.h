#pragma once

#include <string>
#include <string_view>

/// Where the older bundle manager and the decompressor keep a bundle: cache root / escaped name /
/// hash / "__data". Names and hashes come from outside, so one that does not lead strictly inside
/// its folder is an `ArgumentException`.
namespace Wallkeep::GameMain::BundlePaths {

/// The folder with every version of a bundle.
std::string GetFolder(std::string_view cacheRoot, std::string_view bundleName);
/// The same, named by the last segment of the address's path.
std::string GetFolderByUrl(std::string_view cacheRoot, std::string_view url);

std::string GetDataFile(std::string_view bundleFolder, std::string_view hash);

/// Percent-encodes each segment of a path, for use in an address.
std::string EscapePath(std::string_view path);

} // namespace Wallkeep::GameMain::BundlePaths
