#include "platform/bundles/file_requesters.h"

#include <algorithm>

#include "base/format.h"
#include "platform/bundles/disk.h"
#include "platform/web/web_request.h"

namespace Wallkeep::Bundles {

namespace {

constexpr int StatusOk = 200;
constexpr int StatusPartialContent = 206;
constexpr int StatusRangeNotSatisfiable = 416;

} // namespace

class FileGeneralRequester::FileHandler final : public Engine::DownloadHandler {
public:
    FileHandler(std::string path, std::uint64_t offset, std::uint64_t limit)
        : _path(std::move(path)), _size(offset), _limit(limit) {}

    std::uint64_t GetSize() const { return _size; }

    bool ReceiveHeaders(const Engine::WebRequest& request) override {
        switch (request.GetResponseCode()) {
            case StatusOk:
                // The whole file, even if a range was asked for.
                _size = 0;
                break;
            case StatusPartialContent:
                if (!IsExpectedRange(request)) {
                    Spoil("The server sent another range than was asked for.");
                }
                break;
            case StatusRangeNotSatisfiable:
                Spoil("The server has no such range.");
            default:
                return false;
        }
        _file.emplace(_path, _size == 0 ? OutputFile::Mode::Replace : OutputFile::Mode::Append);
        return true;
    }

    bool ReceiveData(ByteSpan data) override {
        if (data.size() > _limit - _size) {
            Spoil(Format("The file is larger than its {0} bytes.", _limit));
        }
        _file->Write(data);
        _size += data.size();
        return true;
    }

private:
    bool IsExpectedRange(const Engine::WebRequest& request) const {
        const std::string range = request.GetResponseHeader("Content-Range").value_or("");
        return range.starts_with(Format("bytes {0}-", _size));
    }

    /// Fails the request, and leaves nothing for another to resume.
    [[noreturn]] void Spoil(std::string error) {
        _file.reset();
        RemoveFile(_path);
        throw InvalidDataException(std::move(error));
    }

    std::string _path;
    std::uint64_t _size;
    std::uint64_t _limit;
    std::optional<OutputFile> _file;
};

FileGeneralRequester::FileGeneralRequester() = default;
FileGeneralRequester::~FileGeneralRequester() = default;

void FileGeneralRequester::Create(const std::string& url, const BundleInfo& bundleInfo,
                                  bool loadAssetBundleAfterDownloaded) {
    if (Status != ERequestStatus::None) {
        throw InvalidOperationException("A requester makes one attempt only.");
    }
    _bundle = bundleInfo;
    IsNeedLoadAssetBundle(loadAssetBundleAfterDownloaded);

    DownloadedBytes = GetResumeOffset();
    _handler = std::make_shared<FileHandler>(_bundle.GetTempDataFilePath(), DownloadedBytes,
                                             _bundle.FileSize);
    Engine::WebRequestOptions options{.Url = url, .Handler = _handler};
    if (DownloadedBytes > 0) {
        options.Headers.emplace_back("Range", Format("bytes={0}-", DownloadedBytes));
    }
    _request = std::make_unique<Engine::WebRequest>(std::move(options));
    Status = ERequestStatus::InProgress;
}

void FileGeneralRequester::Update() {
    if (_request) {
        _request->Pump();
        DownloadedBytes = _handler->GetSize();
        DownloadProgress = static_cast<float>(DownloadedBytes) /
                           static_cast<float>(std::max<std::int64_t>(_bundle.FileSize, 1));
        RequestHttpCode = _request->GetResponseCode();
        if (_request->GetResult() == Engine::WebResult::Success) {
            EndRequest();
        } else if (_request->IsDone()) {
            Fail(_request->GetError());
        }
    }
    if (Status == ERequestStatus::InProgress && !_request) {
        DoFileComplete();
    }
}

void FileGeneralRequester::Abort() {
    if (!IsDone()) {
        Fail("Request aborted");
    }
}

void FileGeneralRequester::Fail(std::string error) {
    EndRequest();
    RequestNetError = std::move(error);
    Status = ERequestStatus::Error;
}

void FileGeneralRequester::EndRequest() {
    _request.reset();
    _handler.reset();
}

std::uint64_t FileResumeRequest::GetResumeOffset() const {
    const std::uint64_t size = GetFileSize(_bundle.GetTempDataFilePath()).value_or(0);
    return std::cmp_less(size, _bundle.FileSize) ? size : 0;
}

std::shared_ptr<AssetBundle> AssetBundleWebRequester::TryGetAssetBundle() {
    return _load ? _load->GetBundle() : nullptr;
}

void AssetBundleWebRequester::DoFileComplete() {
    if (_isLoadNeeded && !_load) {
        _load.emplace(_bundle.GetTempDataFilePath(), _bundle.EngineCRC);
    }
    if (_load && !_load->Step()) {
        return;
    }
    if (_load && !_load->GetBundle()) {
        Fail(EnumName(_load->GetResult()));
    } else {
        Status = ERequestStatus::Success;
    }
}

} // namespace Wallkeep::Bundles
