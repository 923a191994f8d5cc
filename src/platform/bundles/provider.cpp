#include "platform/bundles/provider.h"

#include <algorithm>
#include <utility>

#include "base/checks.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/engine/log.h"

namespace Wallkeep::Bundles {

ProviderHandle::ProviderHandle(Provider& provider)
    : _provider(&provider), _assetInfo(provider.GetMainAssetInfo()) {}

bool ProviderHandle::IsDone() const {
    return !_provider || _provider->IsDone();
}

EOperationStatus ProviderHandle::GetStatus() const {
    return _provider ? _provider->GetStatus() : EOperationStatus::Failed;
}

float ProviderHandle::GetProgress() const {
    return _provider ? _provider->GetProgress() : 0.0f;
}

std::string ProviderHandle::GetLastError() const {
    return _provider ? _provider->GetError() : "The handle has been released.";
}

void ProviderHandle::Release() {
    if (Provider* provider = std::exchange(_provider, nullptr)) {
        auto& handles = provider->_handles;
        const auto place =
            std::ranges::find_if(handles, [&](const auto& handle) { return handle.get() == this; });
        const auto keepAlive = std::move(*place);
        handles.erase(place);
        ClearCompleted();
    }
}

Provider::Provider(AssetInfo assetInfo, ProviderLoaders loaders, std::uint32_t priority)
    : AsyncOperation(priority), _assetInfo(std::move(assetInfo)), _loaders(std::move(loaders)) {
    GetOwnerLoader()._providers.push_back(this);
    ++_loaders.Owner->_refCount;
    for (const auto& loader : _loaders.Dependencies) {
        ++loader->_refCount;
    }
}

Provider::~Provider() {
    ReleaseAllHandles();
    ReleaseLoaders();
}

bool Provider::CanDestroy() const {
    const bool isLoading = !IsDone() && (_step == Step::Loading || _step == Step::Checking);
    return !IsPinned && _handles.empty() && !isLoading;
}

void Provider::ReleaseAllHandles() {
    while (!_handles.empty()) {
        _handles.back()->Release();
    }
}

void Provider::Destroy() {
    ReleaseAllHandles();
    Abort();
    ReleaseLoaders();
}

void Provider::WaitForAsyncComplete() {
    if (!IsDone()) {
        for (const auto& loader : _loaders.Dependencies) {
            loader->WaitForAsyncComplete();
        }
        GetOwnerLoader().WaitForAsyncComplete();
        Update();
    }
}

BundleLoader& Provider::GetOwnerLoader() const {
    return Require(_loaders.Owner, "The provider's bundle loader");
}

bool Provider::AreDependenciesDone() const {
    return std::ranges::all_of(_loaders.Dependencies, &BundleLoader::IsDone);
}

bool Provider::CheckBundles() {
    const BundleLoader& owner = GetOwnerLoader();
    if (!AreDependenciesDone() || !owner.IsDone()) {
        return false;
    }
    const auto& dependencies = _loaders.Dependencies;
    const auto failed =
        std::ranges::find(dependencies, LoaderStatus::Failed, &BundleLoader::GetStatus);
    if (failed != dependencies.end()) {
        Fail((*failed)->GetLastError());
    } else if (owner.GetStatus() == LoaderStatus::Failed) {
        Fail(owner.GetLastError());
    }
    return !IsDone();
}

void Provider::FailForMissingBundle() {
    Fail("The bundle " + _assetInfo.BundleName + " is not in memory.");
}

void Provider::DoFinish() {
    if (!IsSuccess()) {
        Engine::Log::Guard([&] { OnFailed(GetError()); });
    }
    // A handler may release any handle or make new ones.
    for (const auto& handle : std::vector(_handles)) {
        Engine::Log::Guard([&] { handle->RaiseCompleted(); });
        handle->ClearCompleted();
    }
}

void Provider::ReleaseLoaders() {
    const ProviderLoaders loaders = std::exchange(_loaders, {});
    if (loaders.Owner) {
        std::erase(loaders.Owner->_providers, this);
        --loaders.Owner->_refCount;
    }
    for (const auto& loader : loaders.Dependencies) {
        --loader->_refCount;
    }
}

} // namespace Wallkeep::Bundles
