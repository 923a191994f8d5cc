#pragma once

#include <deque>
#include <span>

#include "base/event.h"
#include "platform/bundles/async_operation.h"
#include "platform/bundles/download_manager.h"

namespace Wallkeep::Bundles {

/// Downloads those of a list of bundles that are not cached. After a failure it starts no more, and
/// reports the first one when the running downloads have ended.
class ResourceDownloaderOperation final : public AsyncOperation {
public:
    ResourceDownloaderOperation(std::shared_ptr<DownloadManager> downloadManager,
                                std::span<const BundleInfo> bundles, DownloadLimits limits);

    void BeginDownload();

    int GetTotalDownloadCount() const { return _totalCount; }
    std::int64_t GetTotalDownloadBytes() const { return _totalBytes; }

    /// The bundle's name and size.
    Event<const std::string&, std::int64_t> OnStartDownloadFileCallback;
    /// Total count, done count, total bytes, done bytes.
    Event<int, int, std::int64_t, std::int64_t> OnDownloadProgressCallback;
    /// The bundle's name and the error.
    Event<const std::string&, const std::string&> OnDownloadErrorCallback;
    Event<ResourceDownloaderOperation&, bool> OnDownloadOverCallback;

private:
    void DoUpdate() override;

    void CollectEnded();
    void ReportProgress();
    void StartDownloads();
    void End();

    std::shared_ptr<DownloadManager> _downloadManager;
    DownloadLimits _limits;
    std::deque<BundleInfo> _waiting;
    std::vector<std::shared_ptr<Downloader>> _running;
    std::shared_ptr<Downloader> _firstFailed;
    int _totalCount = 0;
    std::int64_t _totalBytes = 0;
    int _doneCount = 0;
    std::int64_t _doneBytes = 0;
    int _reportedCount = 0;
    std::int64_t _reportedBytes = 0;
};

} // namespace Wallkeep::Bundles
