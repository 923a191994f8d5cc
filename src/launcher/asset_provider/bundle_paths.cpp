#include "launcher/asset_provider/bundle_paths.h"

#include "base/files.h"
#include "base/text.h"
#include "common/text/rfc3986_encoder.h"

namespace Wallkeep::GameMain::BundlePaths {

namespace {

/// Empty for an address without a path.
std::string_view GetLastSegment(std::string_view url) {
    constexpr std::string_view SchemeEnd = "://";
    url = url.substr(0, url.find_first_of("?#"));
    if (const std::size_t scheme = url.find(SchemeEnd); scheme != url.npos) {
        url.remove_prefix(scheme + SchemeEnd.size());
    }
    const std::size_t slash = url.rfind('/');
    return slash != url.npos ? url.substr(slash + 1) : std::string_view();
}

} // namespace

std::string GetFolder(std::string_view cacheRoot, std::string_view bundleName) {
    return JoinInsideFolder(cacheRoot, RFC3986Encoder::Encode(bundleName, CaseOption::Upper));
}

std::string GetFolderByUrl(std::string_view cacheRoot, std::string_view url) {
    return JoinInsideFolder(cacheRoot, GetLastSegment(url));
}

std::string GetDataFile(std::string_view bundleFolder, std::string_view hash) {
    return JoinInsideFolder(bundleFolder, hash) + "/__data";
}

std::string EscapePath(std::string_view path) {
    return ReplaceAll(RFC3986Encoder::Encode(path, CaseOption::Upper), "%2F", "/");
}

} // namespace Wallkeep::GameMain::BundlePaths
