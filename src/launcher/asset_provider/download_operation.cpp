#include "launcher/asset_provider/download_operation.h"

#include "common/text/array_extensions.h"
#include "launcher/asset_provider/resource_download_manager.h"
#include "launcher/asset_provider/resource_manager.h"

namespace Wallkeep::GameMain {

DownloadOperation::DownloadOperation(std::string name, std::vector<std::string> bundleNames,
                                     ResourceDownloadManager& manager)
    : _resourceDownloadManager(manager),
      _name(std::move(name)),
      _targetBundles(std::move(bundleNames)) {}

void DownloadOperation::Append(const ResourceManager& resources,
                               std::span<const std::string> bundleNames) {
    for (const std::string& name : bundleNames) {
        if (!Contains(_targetBundles, name)) {
            _targetBundles.push_back(name);
        }
    }
    UpdateDownloadedBundles(resources);
}

void DownloadOperation::UpdateDownloadedBundles(const ResourceManager& resources) {
    std::erase_if(_targetBundles,
                  [&](const std::string& name) { return resources.IsDownloaded(name); });
    _totalBytes = 0;
    for (const std::string& name : _targetBundles) {
        _totalBytes += resources.GetBundleFileSize(name);
    }
}

void DownloadOperation::ExcuteDownload() {
    _resourceDownloadManager.AddDownloadOperation(shared_from_this());
}

void DownloadOperation::Clear() {
    OnFileBytesChanged.Clear();
    OnFilesCountChanged.Clear();
    OnError.Clear();
    OnSuccess.Clear();
    _targetBundles.clear();
    _completedBundles.clear();
}

void DownloadOperation::StartDownloadFile(std::string fileName) {
    _currentBundle = std::move(fileName);
    _currentBundleDownloadedBytes = 0;
    _currentBundleTotalBytes = 1;
}

void DownloadOperation::UpdateFileBytesDownloadProgress(std::string uri, std::string fileName,
                                                        float speed, std::uint64_t downloadedBytes,
                                                        std::uint64_t totalBytes) {
    _uri = std::move(uri);
    _fileName = std::move(fileName);
    _speed = speed;
    _downloadedBytes += downloadedBytes - _currentBundleDownloadedBytes;
    _currentBundleDownloadedBytes = downloadedBytes;
    _currentBundleTotalBytes = totalBytes;
    OnFileBytesChanged(*this);
}

void DownloadOperation::FileCompleteDownload(std::string fileName) {
    _completedBundles.push_back(std::move(fileName));
    OnFilesCountChanged(*this);
}

} // namespace Wallkeep::GameMain
