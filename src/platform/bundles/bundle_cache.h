#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bundles/async_operation.h"
#include "platform/bundles/bundle_file.h"
#include "platform/bundles/bundle_info.h"

namespace Wallkeep::Bundles {

/// An entry is the folder `Root`/bundle name/hash with these two files.
struct CacheLayout {
    std::string Root;
    std::string DataFileName;
    /// Holds the data's CRC and size.
    std::string InfoFileName;
};

/// The bundles on the device. It answers only for those that it has verified or stored since
/// `Initialize`. A bundle whose name or hash would leave the root is an `ArgumentException`.
class BundleCache {
public:
    void Initialize(CacheLayout layout);
    /// Forgets what it has verified.
    void Shutdown() { _crcByFolder.clear(); }

    bool IsCached(const BundleInfo& bundle) const;
    std::string GetDataFilePath(const BundleInfo& bundle) const;
    std::string GetTempDataFilePath(const BundleInfo& bundle) const;

    /// Renames the temporary file, which the caller has checked, into place. Throws `IOException`.
    void Commit(const BundleInfo& bundle);
    /// Deletes the entry.
    void Discard(const BundleInfo& bundle);

private:
    friend class FindCacheFilesOperation;
    friend class VerifyCacheFilesOperation;

    std::string GetFolder(const BundleInfo& bundle) const;
    bool DiscardFolder(const std::string& folder);

    CacheLayout _layout;
    std::unordered_map<std::string, std::uint32_t> _crcByFolder;
};

/// Collects the folders that hold a data file.
class FindCacheFilesOperation final : public AsyncOperation {
public:
    explicit FindCacheFilesOperation(std::shared_ptr<BundleCache> cache)
        : _cache(std::move(cache)) {}

    /// After a failure, those found until then.
    const std::vector<std::string>& GetElements() const { return _elements; }

private:
    void DoUpdate() override;

    std::shared_ptr<BundleCache> _cache;
    std::vector<std::string> _elements;
};

/// Enters the elements whose size and CRC are right into the cache, and deletes the others. It
/// fails when the cache cannot be used: its root is no folder, or a bad entry will not go.
class VerifyCacheFilesOperation final : public AsyncOperation {
public:
    VerifyCacheFilesOperation(std::shared_ptr<BundleCache> cache, std::vector<std::string> elements)
        : _cache(std::move(cache)), _elements(std::move(elements)) {}

private:
    void DoStart() override;
    void DoUpdate() override;
    /// Whether the element is sound; none while its scan goes on.
    std::optional<bool> StepElement(const std::string& folder);

    std::shared_ptr<BundleCache> _cache;
    std::vector<std::string> _elements;
    std::size_t _verifiedCount = 0;
    std::uint32_t _crc = 0;
    std::optional<BundleScan> _scan;
};

} // namespace Wallkeep::Bundles
