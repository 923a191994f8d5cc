#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/concurrent_event.h"

namespace Wallkeep::Network {

/// Downloads one URL at a time into a fresh file. It belongs to the main thread, where every event
/// but `OnStarted` arrives through the message looper. Destroying it stops it.
class IFileDownloader {
public:
    virtual ~IFileDownloader() = default;

    /// False while a download runs.
    virtual bool Start(std::string url, std::string path) = 0;
    /// Abandons the download, silently. What has been written stays.
    virtual void Stop() = 0;

    virtual const std::string& GetUrl() const = 0;
    virtual const std::string& GetPath() const = 0;
    virtual bool IsDownloading() const = 0;
    /// 0 when the server declares no length.
    virtual std::int64_t GetTotalSize() const = 0;
    virtual std::int64_t GetDownloadedSize() const = 0;
    virtual int GetDownloadedPercent() const = 0;

    ConcurrentEvent<IFileDownloader&> OnStarted;
    ConcurrentEvent<IFileDownloader&> OnDownloadProgress;
    ConcurrentEvent<IFileDownloader&> OnDownloadSuccess;
    /// A file that the download had opened is gone by then; one that it had not is untouched.
    ConcurrentEvent<IFileDownloader&> OnDownloadFail;
};

class FileDownloader final : public IFileDownloader {
public:
    /// The most bytes that one progress event stands for.
    static constexpr std::size_t MaxBufferSize = 8192;

    ~FileDownloader() override { Stop(); }

    bool Start(std::string url, std::string path) override;
    void Stop() override;

    const std::string& GetUrl() const override { return _url; }
    const std::string& GetPath() const override { return _path; }
    bool IsDownloading() const override { return _transfer != nullptr; }
    std::int64_t GetTotalSize() const override { return _totalSize; }
    std::int64_t GetDownloadedSize() const override { return _downloadedSize; }
    int GetDownloadedPercent() const override;

private:
    class Transfer;

    std::string _url;
    std::string _path;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
    std::shared_ptr<Transfer> _transfer;
};

class IFileDownloaderFactory {
public:
    virtual ~IFileDownloaderFactory() = default;

    virtual std::unique_ptr<IFileDownloader> Create() = 0;
};

namespace FileDownloaderFactory {

/// Null until the application sets one.
IFileDownloaderFactory* GetInstance();
void SetInstance(std::unique_ptr<IFileDownloaderFactory> factory);

} // namespace FileDownloaderFactory

} // namespace Wallkeep::Network
