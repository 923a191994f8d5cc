#include "platform/bundles/resource_downloader_operation.h"

#include <unordered_set>
#include <utility>

#include "platform/bundles/bundle_cache.h"
#include "platform/engine/log.h"

namespace Wallkeep::Bundles {

ResourceDownloaderOperation::ResourceDownloaderOperation(
    std::shared_ptr<DownloadManager> downloadManager, std::span<const BundleInfo> bundles,
    DownloadLimits limits)
    : _downloadManager(std::move(downloadManager)), _limits(limits) {
    std::unordered_set<std::string_view> names;
    for (const BundleInfo& bundle : bundles) {
        if (names.insert(bundle.BundleName).second && !bundle.Cache->IsCached(bundle)) {
            _waiting.push_back(bundle);
            ++_totalCount;
            _totalBytes += bundle.FileSize;
        }
    }
}

void ResourceDownloaderOperation::BeginDownload() {
    OperationScheduler::Instance().StartOperation(shared_from_this());
}

void ResourceDownloaderOperation::DoUpdate() {
    CollectEnded();
    ReportProgress();
    StartDownloads();
    // A callback may have had the operation aborted.
    if (!IsDone() && _running.empty()) {
        End();
    }
}

void ResourceDownloaderOperation::CollectEnded() {
    for (const auto& downloader : _running) {
        if (downloader->IsSuccess()) {
            ++_doneCount;
            _doneBytes += downloader->GetBundleInfo().FileSize;
        } else if (downloader->IsDone() && !_firstFailed) {
            _firstFailed = downloader;
        }
    }
    std::erase_if(_running, [](const auto& downloader) { return downloader->IsDone(); });
}

void ResourceDownloaderOperation::ReportProgress() {
    std::int64_t bytes = _doneBytes;
    for (const auto& downloader : _running) {
        bytes += static_cast<std::int64_t>(downloader->GetDownloadedBytes());
    }
    if (bytes != _reportedBytes || _doneCount != _reportedCount) {
        _reportedBytes = bytes;
        _reportedCount = _doneCount;
        SetProgress(bytes, _totalBytes);
        OnDownloadProgressCallback(_totalCount, _doneCount, _totalBytes, bytes);
    }
}

void ResourceDownloaderOperation::StartDownloads() {
    while (!IsDone() && !_firstFailed && !_waiting.empty() &&
           std::ssize(_running) < _downloadManager->MaxDownloads) {
        const BundleInfo bundle = std::move(_waiting.front());
        _waiting.pop_front();
        _running.push_back(_downloadManager->Download(bundle, _limits));
        OnStartDownloadFileCallback(bundle.BundleName, bundle.FileSize);
    }
}

void ResourceDownloaderOperation::End() {
    if (_firstFailed) {
        const std::string& name = _firstFailed->GetBundleInfo().BundleName;
        Fail("Failed to download file : " + name);
        Engine::Log::Guard([&] { OnDownloadErrorCallback(name, _firstFailed->GetLastError()); });
    } else {
        Succeed();
    }
    OnDownloadOverCallback(*this, IsSuccess());
}

} // namespace Wallkeep::Bundles
