#include "platform/bundles/bundle_loader.h"

#include <chrono>
#include <thread>
#include <utility>

#include "base/format.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/provider.h"

namespace Wallkeep::Bundles {

void BundleLoader::Update() {
    _isCreatingDownloader = false;
    if (!IsDone()) {
        DoUpdate();
    }
}

void BundleLoader::WaitForAsyncComplete() {
    for (Update(); !IsDone(); Update()) {
        DoWait();
    }
}

std::vector<std::shared_ptr<Provider>> BundleLoader::TryDestroyProviders() {
    std::vector<std::shared_ptr<Provider>> unused;
    for (Provider* provider : _providers) {
        if (provider->CanDestroy()) {
            unused.push_back(std::static_pointer_cast<Provider>(provider->shared_from_this()));
        }
    }
    for (const auto& provider : unused) {
        provider->Destroy();
    }
    return unused;
}

void BundleLoader::Destroy() {
    Fail("The bundle has been unloaded.");
    _bundle.reset();
}

void BundleLoader::Succeed(std::shared_ptr<AssetBundle> bundle) {
    _bundle = std::move(bundle);
    _status = LoaderStatus::Succeed;
}

void BundleLoader::Fail(std::string error) {
    _lastError = std::move(error);
    _status = LoaderStatus::Failed;
}

void BundleFileLoader::DoUpdate() {
    const BundleInfo& info = GetMainBundleInfo();
    if (_downloader) {
        FollowDownload();
    } else if (_load || info.Cache->IsCached(info)) {
        LoadCachedFile();
    } else {
        _downloader = _downloadManager->Download(info, _limits, true);
        _isCreatingDownloader = true;
    }
}

void BundleFileLoader::DoWait() {
    if (_downloader) {
        _downloader->EndPause();
        _downloader->Update();
        if (!_downloader->IsDone() && _downloader->GetDownloadedBytes() == _downloadedBytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

void BundleFileLoader::FollowDownload() {
    _downloadedBytes = _downloader->GetDownloadedBytes();
    if (!_downloader->IsDone()) {
        return;
    }
    const auto downloader = std::exchange(_downloader, nullptr);
    if (!downloader->IsSuccess()) {
        Fail(downloader->GetLastError());
    } else if (downloader->GetLoadedBundle()) {
        Succeed(downloader->GetLoadedBundle());
    } else {
        LoadCachedFile();
    }
}

void BundleFileLoader::LoadCachedFile() {
    const BundleInfo& info = GetMainBundleInfo();
    if (!_load) {
        _load.emplace(info.Cache->GetDataFilePath(info), info.EngineCRC);
    }
    if (!_load->Step()) {
        return;
    }
    if (_load->GetBundle()) {
        Succeed(_load->GetBundle());
    } else {
        info.Cache->Discard(info);
        Fail(Format("Failed to load bundle {0} : {1}", info.BundleName, _load->GetResult()));
    }
    _load.reset();
}

} // namespace Wallkeep::Bundles
