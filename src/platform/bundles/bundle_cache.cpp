#include "platform/bundles/bundle_cache.h"

#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/bundles/disk.h"

namespace Wallkeep::Bundles {

namespace {

constexpr std::string_view TempFileName = "__temp";
constexpr int ScanStepsPerUpdate = 8;

/// The CRC that an entry's info file states, provided that it also states the data's real size.
std::optional<std::uint32_t> ReadStatedCrc(const std::string& infoPath,
                                           const std::string& dataPath) {
    try {
        const std::string info = ReadAllText(infoPath);
        const auto numbers = Split(info, ' ');
        if (numbers.size() == 2 && TryParse<std::uint64_t>(numbers[1]) == GetFileSize(dataPath)) {
            return TryParse<std::uint32_t>(numbers[0]);
        }
    } catch (const IOException&) {
        // An entry whose info cannot be read is as bad as one whose info is wrong.
    }
    return std::nullopt;
}

} // namespace

void BundleCache::Initialize(CacheLayout layout) {
    _layout = std::move(layout);
    _crcByFolder.clear();
    // The verification reports a root that could not be made.
    std::error_code ignored;
    std::filesystem::create_directories(_layout.Root, ignored);
}

bool BundleCache::IsCached(const BundleInfo& bundle) const {
    const auto entry = _crcByFolder.find(GetFolder(bundle));
    return entry != _crcByFolder.end() && entry->second == bundle.EngineCRC;
}

std::string BundleCache::GetDataFilePath(const BundleInfo& bundle) const {
    return JoinInsideFolder(GetFolder(bundle), _layout.DataFileName);
}

std::string BundleCache::GetTempDataFilePath(const BundleInfo& bundle) const {
    return JoinInsideFolder(GetFolder(bundle), TempFileName);
}

void BundleCache::Commit(const BundleInfo& bundle) {
    const std::string folder = GetFolder(bundle);
    const std::string temp = GetTempDataFilePath(bundle);
    const std::string info = Format("{0} {1}", bundle.GetFileCRC(), GetFileSize(temp).value_or(0));
    WriteFileAtomically(JoinInsideFolder(folder, _layout.InfoFileName), AsBytes(info));
    RenameFile(temp, GetDataFilePath(bundle));
    _crcByFolder[folder] = bundle.EngineCRC;
}

void BundleCache::Discard(const BundleInfo& bundle) {
    DiscardFolder(GetFolder(bundle));
}

std::string BundleCache::GetFolder(const BundleInfo& bundle) const {
    const std::filesystem::path folder =
        JoinInsideFolder(JoinInsideFolder(_layout.Root, bundle.BundleName), bundle.FileHash);
    return folder.lexically_normal().string();
}

bool BundleCache::DiscardFolder(const std::string& folder) {
    _crcByFolder.erase(folder);
    RemoveFile(JoinInsideFolder(folder, _layout.InfoFileName));
    return RemoveFile(JoinInsideFolder(folder, _layout.DataFileName));
}

void FindCacheFilesOperation::DoUpdate() {
    const CacheLayout& layout = _cache->_layout;
    try {
        for (const auto& file : std::filesystem::recursive_directory_iterator(layout.Root)) {
            if (file.path().filename() == layout.DataFileName && file.is_regular_file()) {
                _elements.push_back(file.path().parent_path().lexically_normal().string());
            }
        }
        Succeed();
    } catch (const std::filesystem::filesystem_error& error) {
        Fail(error.what());
    }
}

void VerifyCacheFilesOperation::DoStart() {
    std::error_code ignored;
    if (!std::filesystem::is_directory(_cache->_layout.Root, ignored)) {
        Fail(Format("The cache folder \"{0}\" cannot be used.", _cache->_layout.Root));
    }
}

void VerifyCacheFilesOperation::DoUpdate() {
    for (int step = 0; _verifiedCount < _elements.size(); ++step) {
        if (step == ScanStepsPerUpdate) {
            SetProgress(static_cast<std::int64_t>(_verifiedCount), std::ssize(_elements));
            return;
        }
        const std::string& folder = _elements[_verifiedCount];
        const std::optional<bool> isSound = StepElement(folder);
        if (!isSound.has_value()) {
            continue;
        }
        if (*isSound) {
            _cache->_crcByFolder[folder] = _crc;
        } else if (!_cache->DiscardFolder(folder)) {
            Fail(Format("The bad cache entry \"{0}\" cannot be deleted.", folder));
            return;
        }
        _scan.reset();
        ++_verifiedCount;
    }
    Succeed();
}

std::optional<bool> VerifyCacheFilesOperation::StepElement(const std::string& folder) {
    if (!_scan) {
        const CacheLayout& layout = _cache->_layout;
        const std::string dataPath = JoinInsideFolder(folder, layout.DataFileName);
        const auto crc = ReadStatedCrc(JoinInsideFolder(folder, layout.InfoFileName), dataPath);
        if (!crc) {
            return false;
        }
        _crc = *crc;
        _scan.emplace(dataPath, crc);
    }
    if (!_scan->Step()) {
        return std::nullopt;
    }
    return _scan->GetResult() == BundleResult::Success;
}

} // namespace Wallkeep::Bundles
