#include "easy_asset/preload_bundles_operation.h"

#include "base/format.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/resource_manager.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/engine/log.h"

namespace Wallkeep::EasyAsset {

PreloadBundleProvider::PreloadBundleProvider(const BundleInfo& bundle,
                                             Bundles::ProviderLoaders loaders,
                                             std::uint32_t priority)
    : Provider({.AssetName = bundle.BundleName, .BundleName = bundle.BundleName},
               std::move(loaders), priority),
      _fileSize(bundle.FileSize) {
    IsPinned = true;
}

void PreloadBundleProvider::DoUpdate() {
    if (!AreDependenciesDone()) {
        return;
    }
    _downloadedBytes = GetOwnerLoader().GetDownloadedBytes();
    if (CheckBundles()) {
        GetOwnerLoader().GetBundle() ? Succeed() : FailForMissingBundle();
    }
}

PreLoadBundlesOperation::PreLoadBundlesOperation(
    std::shared_ptr<ResourceManager> resourceMgr,
    std::optional<std::vector<BundleInfo>> downloadList, int countPerBatch)
    : _resourceMgr(std::move(resourceMgr)),
      _countPerBatch(countPerBatch),
      _bundleInfoList(std::move(downloadList)) {
    if (_bundleInfoList) {
        for (const BundleInfo& bundle : *_bundleInfoList) {
            ++_totalLoadCount;
            _totalLoadBytes += bundle.FileSize;
        }
    }
}

void PreLoadBundlesOperation::BeginPreload() {
    OperationScheduler::Instance().StartOperation(shared_from_this());
}

void PreLoadBundlesOperation::DoStart() {
    EasyAssetLogger::Instance().LogInfo(
        Format("Begine to download : {0} files and {1} bytes", _totalLoadCount, _totalLoadBytes));
    _watch.Start();
}

void PreLoadBundlesOperation::DoUpdate() {
    if (!_bundleInfoList) {
        Fail("Download list is null.");
        return;
    }
    CollectEnded();
    ReportProgress();
    StartLoads();
    // A callback may have had the operation aborted.
    if (!IsDone() && _providers.empty()) {
        End();
    }
}

void PreLoadBundlesOperation::DoFinish() {
    EasyAssetLogger::Instance().LogInfo(
        Format("PreloadBundleOperation Loading Time : {0}ms", _watch.GetElapsedMilliseconds()));
}

void PreLoadBundlesOperation::CollectEnded() {
    for (const auto& provider : _providers) {
        if (provider->IsSuccess()) {
            ++_cachedLoadCount;
            _cachedLoadBytes += provider->GetBundleFileSize();
        } else if (provider->IsDone()) {
            _failedList.push_back(provider);
        }
    }
    std::erase_if(_providers, [](const auto& provider) { return provider->IsDone(); });
}

void PreLoadBundlesOperation::ReportProgress() {
    std::int64_t bytes = _cachedLoadBytes;
    for (const auto& provider : _providers) {
        bytes += static_cast<std::int64_t>(provider->GetDownloadedBytes());
    }
    if (bytes != _lastLoadBytes || _cachedLoadCount != _lastLoadCount) {
        _lastLoadBytes = bytes;
        _lastLoadCount = _cachedLoadCount;
        SetProgress(bytes, _totalLoadBytes);
        OnLoadProgressCallback(_totalLoadCount, _cachedLoadCount, _totalLoadBytes, bytes);
    }
}

void PreLoadBundlesOperation::StartLoads() {
    for (int started = 0; started < _countPerBatch; ++started) {
        if (IsDone() || !_failedList.empty() || _bundleInfoList->empty() ||
            _providers.size() >= LoadingMaxNumber) {
            return;
        }
        const BundleInfo bundle = std::move(_bundleInfoList->back());
        _bundleInfoList->pop_back();
        _providers.push_back(_resourceMgr->PreloadBundleAsync(bundle, 0));
        OnStartLoadFileCallback(bundle.BundleName, bundle.FileSize);
    }
}

void PreLoadBundlesOperation::End() {
    // One that stayed would keep a failed dependency's loader, and so fail every later preload.
    for (const auto& provider : _failedList) {
        _resourceMgr->UnloadPreloaderProvider(provider->GetDownloadBundleName());
        if (IsDone()) {
            return; // Aborted by a handler of the unload.
        }
    }
    if (_failedList.empty()) {
        Succeed();
    } else {
        const PreloadBundleProvider& first = *_failedList.front();
        const std::string& name = first.GetDownloadBundleName();
        Fail("Failed to load file : " + name);
        Engine::Log::Guard([&] { OnLoadErrorCallback(name, first.GetError()); });
    }
    OnLoadOverCallback(*this, IsSuccess());
}

} // namespace Wallkeep::EasyAsset
