#include "launcher/asset_provider/resource_download_manager.h"

#include <algorithm>
#include <optional>

#include "base/clock.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "launcher/asset_provider/asset_bundle_provider.h"
#include "launcher/asset_provider/bundle_paths.h"
#include "launcher/asset_provider/resource_manager.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/networking/file_download_speend_cal.h"
#include "launcher/platforms/system_info.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain {

namespace {

/// How long the queue's routine stays for more work.
constexpr int IdleFrames = 4;
constexpr int SpeedWindowSeconds = 2;
constexpr std::uint64_t UnknownSize = 1;
/// A bundle from the server may take this many seconds, and as long on top as its size takes at
/// the slowest speed, in bytes a second, that a link shared by several downloads may have.
constexpr int LeastFetchSeconds = 30;
constexpr std::uint64_t SlowestSpeed = 1024;

int GetZeroSpeedTimeout() {
    const ClientConfig& config = LiveController::Instance().RequireClientConfig();
    return WrappingMultiply(config.GetZeroDownloadSpeedTimeOutSec(), 1000);
}

/// Follows one request frame by frame, and tells its operation how far it is.
class FetchWatch {
public:
    FetchWatch(DownloadOperation& operation, const AssetBundleProviderRequest& request,
               std::string fileName, std::uint64_t fileSize)
        : _operation(operation),
          _request(request),
          _fileName(std::move(fileName)),
          _fileSize(fileSize) {}

    void ReportStart() { ReportProgress(0); }

    void Update() {
        const DateTime now = DateTime::Now();
        ReadContentLength();
        ReportSilence(now);
        _speedCal.UpdateDownloadBytes(now, _request.GetDownloadedBytes());
        _speed = _speedCal.GetSpeed();
        ReportProgress(_request.GetDownloadedBytes());
        MeasureStall(now);
    }

    bool HasTimedOut() const { return _stall && _stall->Milliseconds >= _request.Timeout; }

    void ReportEnd() {
        if (_fileSize == UnknownSize) {
            _fileSize = _request.GetDownloadedBytes();
        }
        ReportProgress(_fileSize);
    }

private:
    /// A spell of zero speed.
    struct Stall {
        DateTime LastSeen;
        double Milliseconds = 1.0;
    };

    void ReadContentLength() {
        const std::string header = _request.GetResponseHeader("Content-Length");
        if (_fileSize == UnknownSize && !header.empty()) {
            _reportsSilence = false;
            _fileSize = TryParse<std::uint64_t>(header).value_or(0);
        }
    }

    void ReportSilence(DateTime now) {
        const auto limit = TimeSpan::FromSeconds(ResourceDownloadManager::LoadFromLocalTimeoutSec);
        if (_reportsSilence && now - _start > limit) {
            _reportsSilence = false;
            LiveController::Instance().ReportOperation(
                LiveOperationReason::LoadLocalResourceTimeout, _fileName,
                SystemInfo::Instance().GetDeviceInfo());
        }
    }

    void MeasureStall(DateTime now) {
        if (_speed > 0.0f) {
            _stall.reset();
        } else if (_stall) {
            _stall->Milliseconds += (now - _stall->LastSeen).GetTotalMilliseconds();
            _stall->LastSeen = now;
        } else {
            _stall = Stall{now};
        }
    }

    void ReportProgress(std::uint64_t downloaded) {
        _operation.UpdateFileBytesDownloadProgress(_request.GetUrl(), _fileName, _speed, downloaded,
                                                   _fileSize);
    }

    DownloadOperation& _operation;
    const AssetBundleProviderRequest& _request;
    std::string _fileName;
    std::uint64_t _fileSize;
    DateTime _start = DateTime::Now();
    FileDownloadSpeendCal _speedCal{SpeedWindowSeconds};
    float _speed = 0.0f;
    std::optional<Stall> _stall;
    bool _reportsSilence = true;
};

} // namespace

struct ResourceDownloadManager::AssetBundleRequestParam {
    std::string name;
    std::string url;
    /// None for a bundle that the manifest does not list.
    std::optional<std::string> hash;
    std::uint32_t crc = 0;
};

/// A wait for the next frame that ends the routine with the component, and with the manager.
struct ResourceDownloadManager::FrameWait {
    bool await_ready() const { return false; }
    void await_resume() const {}

    void await_suspend(std::coroutine_handle<> waiter) const {
        auto resume = [routine = Continuation(waiter)]() mutable { routine.Resume(); };
        if (Engine::Component* component = Manager._component.Get()) {
            Manager._resumption =
                Engine::FrameLoop::Instance().CallAfter(0.0f, std::move(resume), component);
        }
    }

    ResourceDownloadManager& Manager;
};

ResourceDownloadManager::ResourceDownloadManager(std::string localCachedPath,
                                                 ResourceManager& resourceManager,
                                                 Engine::Component& component)
    : _localCachedPath(std::move(localCachedPath)),
      _resourceManager(resourceManager),
      _component(&component) {}

ResourceDownloadManager::~ResourceDownloadManager() {
    if (Engine::FrameLoop* loop = ProcessWide<Engine::FrameLoop>::TryGet()) {
        loop->Cancel(_resumption);
    }
}

bool ResourceDownloadManager::IsDownloaded(std::span<const std::string> bundleNames) const {
    return std::ranges::all_of(
        bundleNames, [&](const std::string& name) { return _resourceManager.IsDownloaded(name); });
}

std::shared_ptr<DownloadOperation> ResourceDownloadManager::GetOrCreateDownloadTask(
    const std::string& name, std::vector<std::string> bundleNames) {
    if (name.empty()) {
        return nullptr;
    }
    std::shared_ptr<DownloadOperation> operation = FindOperation(name);
    if (!operation) {
        operation = std::make_shared<DownloadOperation>(name, std::move(bundleNames), *this);
        operation->UpdateDownloadedBundles(_resourceManager);
    }
    return operation;
}

void ResourceDownloadManager::AddDownloadOperation(std::shared_ptr<DownloadOperation> operation) {
    if (IsDownloading(Require(operation, "The download operation").GetName())) {
        return;
    }
    _downloadQueue.push_back(std::move(operation));
    if (!_isRunning) {
        RunQueue().Forget();
    }
}

std::shared_ptr<DownloadOperation> ResourceDownloadManager::FindOperation(
    std::string_view name) const {
    const auto found = std::ranges::find(_downloadQueue, name, &DownloadOperation::GetName);
    return found != _downloadQueue.end() ? *found : nullptr;
}

ResourceDownloadManager::FrameWait ResourceDownloadManager::NextFrame() {
    return {*this};
}

Task<> ResourceDownloadManager::RunQueue() {
    _isRunning = true;
    for (int idleFrames = 0; idleFrames < IdleFrames || !_downloadQueue.empty();) {
        if (_downloadQueue.empty()) {
            ++idleFrames;
            co_await NextFrame();
            continue;
        }
        idleFrames = 0;
        const std::shared_ptr<DownloadOperation> operation = _downloadQueue.front();
        try {
            co_await RunOperation(operation);
        } catch (...) {
            // One operation's failure must not leave the rest waiting for good.
            Engine::Log::Exception(std::current_exception());
            const std::string error = Describe(std::current_exception()).Message;
            Engine::Log::Guard([&] { operation->NotifyError(error); });
        }
        operation->Clear();
        _downloadQueue.pop_front();
    }
    _isRunning = false;
}

Task<> ResourceDownloadManager::RunOperation(std::shared_ptr<DownloadOperation> operation) {
    operation->UpdateDownloadedBundles(_resourceManager);
    const std::vector<AssetBundleRequestParam> bundles = ListRequests(*operation);
    const int zeroSpeedTimeout = GetZeroSpeedTimeout();
    const Stopwatch stopwatch = Stopwatch::StartNew();

    for (const AssetBundleRequestParam& bundle : bundles) {
        operation->StartDownloadFile(bundle.name);
        if (!Bundles::AssetBundle::FindLoaded(bundle.name)) {
            const Task<bool> fetch = FetchBundle(operation, bundle, zeroSpeedTimeout);
            const bool isFetched = co_await fetch;
            if (!isFetched) {
                co_return;
            }
        }
        operation->FileCompleteDownload(bundle.name);
    }

    co_await NextFrame();
    Engine::Log::Info(
        Format("ResouceLoader Boundles Spent Time : {0}ms", stopwatch.GetElapsedMilliseconds()));
    Engine::Log::Guard([&] { operation->NotifySuccess(); });
}

std::vector<ResourceDownloadManager::AssetBundleRequestParam> ResourceDownloadManager::ListRequests(
    const DownloadOperation& operation) const {
    std::vector<AssetBundleRequestParam> bundles;
    for (const std::string& name : operation.GetTargetBundles()) {
        AssetBundleRequestParam& bundle = bundles.emplace_back();
        bundle.name = name;
        bundle.url = Format("{0}/{1}", _rootUrl, BundlePaths::EscapePath(name));
        if (const auto* details =
                _resourceManager.GetAssetBundleManifest().Details.TryGetValue(name)) {
            bundle.hash = details->m_Hash;
            bundle.crc = details->m_Crc;
        }
    }
    return bundles;
}

Task<bool> ResourceDownloadManager::FetchBundle(std::shared_ptr<DownloadOperation> operation,
                                                AssetBundleRequestParam bundle,
                                                int zeroSpeedTimeout) {
    if (!bundle.hash) {
        throw KeyNotFoundException(Format("{0} Not Find The AssetBundle", bundle.name));
    }
    const auto request = AssetBundleProvider::CreateAssetBundleRequest(
        _localCachedPath, bundle.name, bundle.url, *bundle.hash, bundle.crc, zeroSpeedTimeout);
    // The manifest's size bounds what the server may send, so that no answer fills the disk; a
    // size that it lacks leaves the time alone to bound it.
    const std::uint64_t size = _resourceManager.GetBundleFileSize(bundle.name);
    request->MaxLength = size;
    // Never shorter than the configured silence, which is to end a request first.
    const TimeSpan least = std::max(TimeSpan::FromSeconds(LeastFetchSeconds),
                                    TimeSpan::FromMilliseconds(request->Timeout));
    request->TimeLimit =
        least + TimeSpan::FromSeconds(static_cast<std::int64_t>(size / SlowestSpeed));
    FetchWatch watch(
        *operation, *request, bundle.name,
        request->IsReadFromLocal() ? _resourceManager.GetBundleFileSize(bundle.name) : UnknownSize);
    watch.ReportStart();

    const AssetBundleProviderRequestAsyncOperation& work = request->StartAsyncOperation();
    while (!work.IsDone() && !watch.HasTimedOut()) {
        watch.Update();
        if (watch.HasTimedOut()) {
            Engine::Log::Warning(Format("timeout load from url : {0}", request->GetUrl()));
            request->Abort();
        }
        co_await NextFrame();
    }
    if (watch.HasTimedOut() || request->IsNetworkError() || request->IsHttpError() ||
        request->IsDataError()) {
        Engine::Log::Guard([&] { operation->NotifyError(request->GetError()); });
        co_return false;
    }

    watch.ReportEnd();
    co_await NextFrame();
    co_return TakeBundle(*operation, *request);
}

bool ResourceDownloadManager::TakeBundle(DownloadOperation& operation,
                                         AssetBundleProviderRequest& request) {
    try {
        if (auto bundle = request.GetAssetBundle()) {
            _resourceManager.AddBundle(std::move(bundle));
            return true;
        }
    } catch (const Exception& failure) {
        // Callers expect the operation to go on after this kind of error.
        operation.NotifyError(failure.GetMessage());
        return true;
    }
    Engine::Log::Guard([&] { operation.NotifyError("load bundle is null"); });
    return false;
}

} // namespace Wallkeep::GameMain
