#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"

namespace Wallkeep::Engine {
class WebRequest;
}

namespace Wallkeep::GameMain {

class DownloadHandlerFile;

/// Downloads one file at a time, and goes on where an earlier attempt stopped, even one of an
/// earlier process. Main thread only. A handler may stop, restart or delete the downloader.
class FileDownloader {
public:
    // Limits of an attempt. One that ends by them leaves its bytes for the next to go on from.
    static constexpr int TimeoutSeconds = 60 * 60;
    /// An attempt that brings fewer bytes than these in these seconds has stalled.
    static constexpr int IdleTimeoutSeconds = 10;
    static constexpr std::uint64_t StallBytes = 1024;
    /// An Android package is a zip archive without the 64-bit extension, below 4 GiB.
    static constexpr std::uint64_t MaxLength = std::uint64_t{4} << 30;

    Event<FileDownloader&> OnStarted;
    Event<FileDownloader&> OnDownloadSuccess;
    Event<FileDownloader&> OnDownloadFail;
    Event<FileDownloader&> OnDownloadProgress;

    FileDownloader() = default;
    virtual ~FileDownloader() { Stop(); }

    /// False, and nothing changes, while a download runs. An earlier attempt is resumed only when
    /// its `url` and `version` were the same.
    bool Start(std::string url, std::string path, std::string_view version = {});
    /// The download fails in a later frame, unless another has been started by then.
    void Stop();

    const std::string& GetUrl() const { return _url; }
    const std::string& GetPath() const { return _path; }
    bool IsDownloading() const { return _isDownloading; }
    /// Of the whole file; 0 while it is unknown.
    std::int64_t GetTotalSize() const { return _totalSize; }
    /// Includes what earlier attempts brought.
    std::int64_t GetDownloadedSize() const { return _downloadedSize; }
    /// 0 while the total is unknown.
    int GetDownloadedPercent() const;

protected:
    virtual void DoStarted(FileDownloader& downloader) { OnStarted(downloader); }
    virtual void DoDownloadSuccess(FileDownloader& downloader) { OnDownloadSuccess(downloader); }
    virtual void DoDownloadFail(FileDownloader& downloader) { OnDownloadFail(downloader); }
    virtual void DoDownloadProgress(FileDownloader& downloader) { OnDownloadProgress(downloader); }

private:
    /// Weak, because the request manager owns them until the request has ended.
    struct Attempt {
        std::weak_ptr<Engine::WebRequest> Request;
        std::weak_ptr<DownloadHandlerFile> Handler;
    };

    void OnStartDownload(DownloadHandlerFile& handler);
    void OnDownloadProgressChanged(DownloadHandlerFile& handler);
    void OnCompleted(bool success, const std::string& error);

    std::string _url;
    std::string _path;
    bool _isDownloading = false;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
    /// The latest attempt. The end of an older one is not heard.
    std::shared_ptr<Attempt> _attempt;
};

} // namespace Wallkeep::GameMain
