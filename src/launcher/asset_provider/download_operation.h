#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/concurrent_event.h"

namespace Wallkeep::GameMain {

class ResourceDownloadManager;
class ResourceManager;

/// A named group of bundles to fetch, and how far that has come. It is held by `shared_ptr`. Any
/// thread may subscribe; the rest is for the main thread.
class DownloadOperation : public std::enable_shared_from_this<DownloadOperation> {
public:
    DownloadOperation(std::string name, std::vector<std::string> bundleNames,
                      ResourceDownloadManager& manager);

    /// Adds the names that it lacks, then does `UpdateDownloadedBundles`.
    void Append(const ResourceManager& resources, std::span<const std::string> bundleNames);
    /// Drops the targets that are cached, and sums the sizes of the rest.
    void UpdateDownloadedBundles(const ResourceManager& resources);
    /// Queues the operation with its manager, which must still exist.
    void ExcuteDownload();
    /// Drops the subscribers and both lists. The manager does so when the operation has ended.
    void Clear();

    const std::string& GetName() const { return _name; }
    /// A bundle stays listed when it has been fetched.
    const std::vector<std::string>& GetTargetBundles() const { return _targetBundles; }
    int GetToDownloadFilesCount() const { return static_cast<int>(_targetBundles.size()); }
    int GetDownloadedFilesCount() const { return static_cast<int>(_completedBundles.size()); }
    std::uint64_t GetToDownloadTotalBytes() const { return _totalBytes; }
    std::uint64_t GetDownloadedBytes() const { return _downloadedBytes; }

    const std::string& GetUri() const { return _uri; }
    const std::string& GetFileName() const { return _fileName; }
    const std::string& GetCurrentBundle() const { return _currentBundle; }
    std::uint64_t GetCurrentBundleDownloadedBytes() const { return _currentBundleDownloadedBytes; }
    /// 1 until it is known.
    std::uint64_t GetCurrentBundleTotalBytes() const { return _currentBundleTotalBytes; }
    /// In bytes per second.
    float GetSpeed() const { return _speed; }

    // For the manager.
    void StartDownloadFile(std::string fileName);
    void UpdateFileBytesDownloadProgress(std::string uri, std::string fileName, float speed,
                                         std::uint64_t downloadedBytes, std::uint64_t totalBytes);
    void FileCompleteDownload(std::string fileName);
    void NotifyError(const std::string& error) { OnError(*this, error); }
    void NotifySuccess() { OnSuccess(*this); }

    ConcurrentEvent<DownloadOperation&> OnFileBytesChanged;
    ConcurrentEvent<DownloadOperation&> OnFilesCountChanged;
    ConcurrentEvent<DownloadOperation&, const std::string&> OnError;
    ConcurrentEvent<DownloadOperation&> OnSuccess;

private:
    ResourceDownloadManager& _resourceDownloadManager;
    std::string _name;
    std::vector<std::string> _targetBundles;
    std::vector<std::string> _completedBundles;
    std::uint64_t _downloadedBytes = 0;
    std::uint64_t _totalBytes = 1;
    std::string _uri;
    std::string _fileName;
    std::string _currentBundle;
    std::uint64_t _currentBundleDownloadedBytes = 0;
    std::uint64_t _currentBundleTotalBytes = 1;
    float _speed = 0.0f;
};

} // namespace Wallkeep::GameMain
