#include "network/http/file_downloader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "base/format.h"
#include "base/numerics.h"
#include "base/process_state.h"
#include "common/messaging/message_looper.h"
#include "network/http/http_dispatcher.h"

namespace Wallkeep::Network {

namespace {

struct InstalledFactory {
    std::unique_ptr<IFileDownloaderFactory> Factory;
};

} // namespace

/// One download. Once it is abandoned, it touches neither its downloader nor the file again.
class FileDownloader::Transfer : public std::enable_shared_from_this<Transfer> {
public:
    explicit Transfer(FileDownloader& owner)
        : _owner(owner), _url(owner._url), _path(owner._path) {}

    void Begin() {
        const auto self = shared_from_this();
        try {
            HttpDispatcher::Instance().Start({
                .Url = _url,
                .TimesBody = false,
                .RequiresSuccess = true,
                .Token = _source.GetToken(),
                .OnHead = [self](const HttpAnswerHead& head) { self->Open(head); },
                .OnData = [self](std::string_view data) { self->Write(data); },
                .OnEnd = [self](const std::exception_ptr& failure) { self->End(!failure); },
            });
        } catch (const Exception&) {
            End(false);
        }
    }

    void Abandon() {
        const std::lock_guard lock(_fileLock);
        _source.Cancel();
        _file.close();
    }

private:
    void Open(const HttpAnswerHead& head) {
        const auto size = static_cast<std::int64_t>(head.GetContentLength().value_or(0));
        Tell([size](FileDownloader& owner) {
            owner._totalSize = size;
            owner.OnDownloadProgress(owner);
        });
        const std::lock_guard lock(_fileLock);
        _source.GetToken().ThrowIfCancellationRequested();
        _file.open(_path, std::ios::binary | std::ios::trunc);
        CheckFile();
    }

    void Write(std::string_view data) {
        for (std::size_t offset = 0; offset < data.size(); offset += MaxBufferSize) {
            const std::string_view chunk = data.substr(offset, MaxBufferSize);
            const std::lock_guard lock(_fileLock);
            _file << chunk;
            CheckFile();
            Tell([size = std::ssize(chunk)](FileDownloader& owner) {
                owner._downloadedSize += size;
                owner.OnDownloadProgress(owner);
            });
        }
    }

    void End(bool isComplete) {
        const std::lock_guard lock(_fileLock);
        if (_file.is_open()) {
            _file.close();
            isComplete = isComplete && _file.good();
            if (!isComplete) {
                std::remove(_path.c_str());
            }
        }
        Tell([isComplete](FileDownloader& owner) {
            owner._transfer.reset();
            (isComplete ? owner.OnDownloadSuccess : owner.OnDownloadFail)(owner);
        });
    }

    void CheckFile() const {
        if (!_file.good()) {
            throw IOException(Format("Cannot write {0}.", _path));
        }
    }

    template <class News>
    void Tell(News news) {
        MessageLooper::Instance().Post([self = shared_from_this(), news] {
            if (!self->_source.IsCancellationRequested()) {
                news(self->_owner);
            }
        });
    }

    FileDownloader& _owner;
    const std::string _url;
    const std::string _path;
    CancellationTokenSource _source;
    std::mutex _fileLock;
    std::ofstream _file;
};

bool FileDownloader::Start(std::string url, std::string path) {
    if (IsDownloading()) {
        return false;
    }
    _url = std::move(url);
    _path = std::move(path);
    _totalSize = 0;
    _downloadedSize = 0;
    const auto transfer = _transfer = std::make_shared<Transfer>(*this);
    OnStarted(*this);
    transfer->Begin();
    return true;
}

void FileDownloader::Stop() {
    if (IsDownloading()) {
        _url.clear();
        _path.clear();
        std::exchange(_transfer, nullptr)->Abandon();
    }
}

int FileDownloader::GetDownloadedPercent() const {
    if (_totalSize < 1) {
        return 0;
    }
    const double percent =
        static_cast<double>(_downloadedSize) * 100.0 / static_cast<double>(_totalSize);
    return RoundToInt(std::min(percent, 100.0));
}

IFileDownloaderFactory* FileDownloaderFactory::GetInstance() {
    return ProcessWide<InstalledFactory>::Get().Factory.get();
}

void FileDownloaderFactory::SetInstance(std::unique_ptr<IFileDownloaderFactory> factory) {
    ProcessWide<InstalledFactory>::Get().Factory = std::move(factory);
}

} // namespace Wallkeep::Network
