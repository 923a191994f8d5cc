#include "launcher/networking/file_downloader.h"

#include "base/format.h"
#include "base/numerics.h"
#include "launcher/networking/download_handler_file.h"
#include "launcher/networking/engine_web_request_manager.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain {

bool FileDownloader::Start(std::string url, std::string path, std::string_view version) {
    if (_isDownloading) {
        return false;
    }
    const auto handler =
        std::make_shared<DownloadHandlerFile>(path, Format("{0}\n{1}", url, version));
    handler->OnDownloadStart += Bind<&FileDownloader::OnStartDownload>(this);
    handler->OnDownloadProgress += Bind<&FileDownloader::OnDownloadProgressChanged>(this);
    const auto request = std::make_shared<Engine::WebRequest>(Engine::WebRequestOptions{
        .Url = url,
        .Headers = {{"Range", Format("bytes={0}-", handler->GetTempFileSize())}},
        .Timeout = TimeSpan::FromSeconds(TimeoutSeconds),
        .IdleTimeout = TimeSpan::FromSeconds(IdleTimeoutSeconds),
        .StallBytes = StallBytes,
        .MaxLength = MaxLength,
        .Subject = "The package",
        .Handler = handler});

    _isDownloading = true;
    _url = std::move(url);
    _path = std::move(path);
    _totalSize = 0;
    _downloadedSize = 0;
    _attempt = std::make_shared<Attempt>(Attempt{request, handler});
    EngineWebRequestManager::Instance().StartWebRequest(
        request, [this, attempt = std::weak_ptr(_attempt)](bool success, const std::string& error) {
            if (!attempt.expired()) {
                OnCompleted(success, error);
            }
        });
    DoStarted(*this);
    return true;
}

void FileDownloader::Stop() {
    if (!std::exchange(_isDownloading, false)) {
        return;
    }
    _url.clear();
    _path.clear();
    if (const auto handler = _attempt->Handler.lock()) {
        handler->Dispose();
    }
    if (const auto request = _attempt->Request.lock()) {
        request->Abort();
    }
}

int FileDownloader::GetDownloadedPercent() const {
    if (_totalSize <= 0) {
        return 0;
    }
    return RoundToInt(static_cast<float>(_downloadedSize) / static_cast<float>(_totalSize) *
                      100.0f);
}

void FileDownloader::OnStartDownload(DownloadHandlerFile& handler) {
    _totalSize = static_cast<std::int64_t>(handler.GetTotalSize());
    _downloadedSize = static_cast<std::int64_t>(handler.GetDownloadedSize());
}

void FileDownloader::OnDownloadProgressChanged(DownloadHandlerFile& handler) {
    _downloadedSize = static_cast<std::int64_t>(handler.GetDownloadedSize());
    DoDownloadProgress(*this);
}

void FileDownloader::OnCompleted(bool success, const std::string& error) {
    _isDownloading = false;
    if (success) {
        DoDownloadSuccess(*this);
        return;
    }
    const std::string line = _url + " - " + error;
    DoDownloadFail(*this);
    Engine::Log::Error(line);
}

} // namespace Wallkeep::GameMain
