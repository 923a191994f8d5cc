#include "launcher/asset_provider/asset_bundle_provider.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>

#include "base/format.h"
#include "base/numerics.h"
#include "launcher/asset_provider/bundle_paths.h"
#include "platform/bundles/disk.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain {

namespace {

using Bundles::AssetBundle;
using Engine::WebResult;

constexpr int MinRemoteTimeout = 5000;
constexpr std::uint64_t StallBytes = 1024;

void DeleteFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) {
        throw IOException(Format("Cannot delete \"{0}\": {1}.", folder, error.message()));
    }
}

class LocalAssetBundleProviderRequestAsyncOperation final
    : public AssetBundleProviderRequestAsyncOperation {
public:
    explicit LocalAssetBundleProviderRequestAsyncOperation(const std::string& path) : _load(path) {}

    float GetProgress() const override { return _load.GetProgress(); }
    const std::shared_ptr<AssetBundle>& GetBundle() const { return _load.GetBundle(); }

private:
    bool DoStep() override { return _load.Step(); }

    Bundles::BundleLoad _load;
};

class LocalAssetBundleProviderRequest final : public AssetBundleProviderRequest {
public:
    LocalAssetBundleProviderRequest(std::string uri, std::string bundleDir, std::string path,
                                    std::uint64_t fileSize)
        : AssetBundleProviderRequest(std::move(uri), std::numeric_limits<int>::max()),
          _bundleDir(std::move(bundleDir)),
          _path(std::move(path)),
          _fileSize(fileSize) {
        Engine::Log::Info("load asset bundle from local : " + _path);
    }

    AssetBundleProviderRequestAsyncOperation& StartAsyncOperation() override {
        return _operation.emplace(_path);
    }

    std::shared_ptr<AssetBundle> GetAssetBundle() override {
        const auto& operation = Require(_operation, "The bundle's load");
        // A load that is still going on says nothing against the file.
        if (operation.IsDone() && !operation.GetBundle()) {
            _error = Format(
                "Can Not Load Local AssetBundle From '{0}'.Delete The Local "
                "AssetBundle And Wait For Loading From Remote",
                _path);
            DeleteFolder(_bundleDir);
        }
        return operation.GetBundle();
    }

    void Dispose() override { _operation.reset(); }

    bool IsReadFromLocal() const override { return true; }

    std::uint64_t GetDownloadedBytes() const override {
        const double progress = _operation ? _operation->GetProgress() : 0.0f;
        return static_cast<std::uint64_t>(
            TruncateToLong(progress * static_cast<double>(_fileSize)));
    }

    bool IsDataError() const override { return !_error.empty(); }
    std::string GetError() const override { return _error; }

private:
    std::string _bundleDir;
    std::string _path;
    std::uint64_t _fileSize;
    std::optional<LocalAssetBundleProviderRequestAsyncOperation> _operation;
    std::string _error;
};

/// Writes a body to a file, which goes with this object unless it has been moved away.
class DraftFile final : public Engine::DownloadHandler {
public:
    explicit DraftFile(std::string path) : _path(std::move(path)) {}
    ~DraftFile() override { Bundles::RemoveFile(_path); }

    const std::string& GetPath() const { return _path; }

    bool ReceiveHeaders(const Engine::WebRequest& request) override {
        constexpr int StatusOk = 200;
        if (request.GetResponseCode() == StatusOk) {
            _file.emplace(_path, Bundles::OutputFile::Mode::Replace);
        }
        return _file.has_value();
    }

    bool ReceiveData(ByteSpan data) override {
        _file->Write(data);
        return true;
    }

private:
    std::string _path;
    std::optional<Bundles::OutputFile> _file;
};

/// Downloads beside the cache file, loads what came, and only then moves it into place.
class RemoteAssetBundleProviderRequestAsyncOperation final
    : public AssetBundleProviderRequestAsyncOperation {
public:
    /// An answer that brings fewer than `StallBytes` in `stallMilliseconds` has stalled, so that a
    /// trickle ends too, as the download manager's zero speed would end a silence.
    RemoteAssetBundleProviderRequestAsyncOperation(const std::string& url, std::string path,
                                                   std::uint32_t crc, int stallMilliseconds,
                                                   std::uint64_t maxLength, TimeSpan timeLimit)
        : _path(std::move(path)),
          _crc(crc),
          _draft(std::make_shared<DraftFile>(_path + ".download")),
          _request({.Url = url,
                    .Timeout = timeLimit,
                    .IdleTimeout = TimeSpan::FromMilliseconds(stallMilliseconds),
                    .StallBytes = StallBytes,
                    .MaxLength = maxLength,
                    .Subject = "The bundle",
                    .Handler = _draft}) {}

    float GetProgress() const override { return _request.GetProgress(); }
    const Engine::WebRequest& GetRequest() const { return _request; }
    const std::shared_ptr<AssetBundle>& GetBundle() const { return _bundle; }
    void Abort() { _request.Abort(); }

    WebResult GetResult() const {
        return _dataError.empty() ? _request.GetResult() : WebResult::DataProcessingError;
    }

    const std::string& GetError() const {
        return _dataError.empty() ? _request.GetError() : _dataError;
    }

private:
    bool DoStep() override {
        if (_request.GetResult() != WebResult::Success) {
            return _request.IsDone();
        }
        if (!_load) {
            _load.emplace(_draft->GetPath(), _crc);
            return false;
        }
        if (_load->Step()) {
            Keep();
        }
        return _load->IsDone();
    }

    void Keep() {
        if (!_load->GetBundle()) {
            _dataError = Format("The downloaded bundle is unsound: {0}.", _load->GetResult());
            return;
        }
        try {
            Bundles::RenameFile(_draft->GetPath(), _path);
            _bundle = _load->GetBundle();
        } catch (const IOException& failure) {
            _dataError = failure.GetMessage();
        }
    }

    std::string _path;
    std::uint32_t _crc;
    std::shared_ptr<DraftFile> _draft;
    Engine::WebRequest _request;
    std::optional<Bundles::BundleLoad> _load;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _dataError;
};

class RemoteAssetBundleProviderRequest final : public AssetBundleProviderRequest {
public:
    RemoteAssetBundleProviderRequest(std::string uri, std::string path, std::uint32_t crc,
                                     int timeout)
        : AssetBundleProviderRequest(std::move(uri), std::max(timeout, MinRemoteTimeout)),
          _path(std::move(path)),
          _crc(crc) {
        Engine::Log::Info(Format("load asset bundle from remote : {0} ,crc = {1}", GetUrl(), crc));
    }

    AssetBundleProviderRequestAsyncOperation& StartAsyncOperation() override {
        return _operation.emplace(GetUrl(), _path, _crc, Timeout, MaxLength, TimeLimit);
    }

    std::shared_ptr<AssetBundle> GetAssetBundle() override {
        return Require(_operation, "The bundle's download").GetBundle();
    }

    void Abort() override {
        if (_operation) {
            _operation->Abort();
        }
    }

    void Dispose() override { _operation.reset(); }

    bool IsReadFromLocal() const override { return false; }

    std::uint64_t GetDownloadedBytes() const override {
        return _operation ? _operation->GetRequest().GetDownloadedBytes() : 0;
    }

    std::string GetResponseHeader(std::string_view name) const override {
        return _operation ? _operation->GetRequest().GetResponseHeader(name).value_or("") : "";
    }

    bool IsNetworkError() const override { return HasResult(WebResult::ConnectionError); }
    bool IsHttpError() const override { return HasResult(WebResult::ProtocolError); }
    bool IsDataError() const override { return HasResult(WebResult::DataProcessingError); }
    std::string GetError() const override { return _operation ? _operation->GetError() : ""; }

private:
    bool HasResult(WebResult result) const {
        return _operation && _operation->GetResult() == result;
    }

    std::string _path;
    std::uint32_t _crc;
    std::optional<RemoteAssetBundleProviderRequestAsyncOperation> _operation;
};

std::unique_ptr<AssetBundleProviderRequest> CreateRequest(const std::string& bundleDir,
                                                          const std::string& uri,
                                                          std::string_view hash, std::uint32_t crc,
                                                          int timeout) {
    const std::string path = BundlePaths::GetDataFile(bundleDir, hash);
    if (const std::optional<std::uint64_t> size = Bundles::GetFileSize(path)) {
        return std::make_unique<LocalAssetBundleProviderRequest>(uri, bundleDir, path, *size);
    }
    auto request = std::make_unique<RemoteAssetBundleProviderRequest>(uri, path, crc, timeout);
    DeleteFolder(bundleDir);
    return request;
}

} // namespace

AssetBundleProviderRequestAsyncOperation::AssetBundleProviderRequestAsyncOperation()
    : _stepping(Engine::FrameLoop::Instance().OnUpdate.Subscribe([this] { Step(); })) {}

void AssetBundleProviderRequestAsyncOperation::Step() {
    _isDone = DoStep();
    if (_isDone) {
        _stepping.Reset();
        Completed.Raise();
    }
}

std::unique_ptr<AssetBundleProviderRequest> AssetBundleProvider::CreateAssetBundleRequest(
    std::string_view cachedDir, const std::string& uri, std::string_view hash, std::uint32_t crc,
    int timeout) {
    return CreateRequest(BundlePaths::GetFolderByUrl(cachedDir, uri), uri, hash, crc, timeout);
}

std::unique_ptr<AssetBundleProviderRequest> AssetBundleProvider::CreateAssetBundleRequest(
    std::string_view cachedDir, std::string_view bundleName, const std::string& uri,
    std::string_view hash, std::uint32_t crc, int timeout) {
    return CreateRequest(BundlePaths::GetFolder(cachedDir, bundleName), uri, hash, crc, timeout);
}

} // namespace Wallkeep::GameMain
