#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/bundles/async_operation.h"
#include "platform/bundles/bundle_info.h"

namespace Wallkeep::Bundles {

class BundleLoader;
class Provider;

/// One holder's claim on a provider. The provider keeps it until it is released, so a handle that
/// is merely dropped still completes, and still holds its bundles.
class ProviderHandle {
public:
    ProviderHandle(const ProviderHandle&) = delete;
    virtual ~ProviderHandle() = default;

    /// False once it has been released, by its holder or by a forced unload.
    bool IsValid() const { return _provider != nullptr; }
    /// A released handle is done, and has failed.
    bool IsDone() const;
    EOperationStatus GetStatus() const;
    float GetProgress() const;
    std::string GetLastError() const;
    const AssetInfo& GetAssetInfo() const { return _assetInfo; }

    /// Drops the handlers that still wait. Doing so again changes nothing.
    void Release();

protected:
    explicit ProviderHandle(Provider& provider);

    Provider* GetProvider() const { return _provider; }

private:
    friend Provider;

    virtual void RaiseCompleted() = 0;
    virtual void ClearCompleted() = 0;

    Provider* _provider;
    AssetInfo _assetInfo;
};

/// The loaders that a provider needs.
struct ProviderLoaders {
    std::shared_ptr<BundleLoader> Owner;
    std::vector<std::shared_ptr<BundleLoader>> Dependencies;
};

/// Loads one thing out of a bundle, and refers to that bundle and its dependencies until it is
/// destroyed.
class Provider : public AsyncOperation {
public:
    ~Provider() override;

    /// The asset's name; for a provider without an asset, the bundle's.
    const std::string& GetId() const { return _assetInfo.AssetName; }
    const AssetInfo& GetMainAssetInfo() const { return _assetInfo; }
    /// Neither pinned, nor held, nor in the middle of taking its asset out of the bundle.
    bool CanDestroy() const;

    /// Releases the handles, aborts a load in progress and lets go of the loaders.
    void Destroy();
    /// Blocks until the bundles are there, and loads.
    void WaitForAsyncComplete();

    /// Keeps the provider although it has no handle.
    bool IsPinned = false;
    /// Carries the error, and comes before the handles hear of it.
    Event<const std::string&> OnFailed;

protected:
    /// For a provider whose load goes on over several updates once its bundles are there.
    enum class Step { None, CheckBundle, Loading, Checking };

    Provider(AssetInfo assetInfo, ProviderLoaders loaders, std::uint32_t priority);

    /// Throws once the provider is destroyed.
    BundleLoader& GetOwnerLoader() const;
    bool AreDependenciesDone() const;
    /// Whether all the loaders have succeeded. Once all are done, a failed one fails the provider:
    /// a dependency before the owner.
    bool CheckBundles();
    /// For an owner loader that has succeeded without a bundle.
    void FailForMissingBundle();

    template <class Handle>
    std::shared_ptr<Handle> AddHandle(std::shared_ptr<Handle> handle) {
        _handles.push_back(handle);
        return handle;
    }

    Step _step = Step::None;

private:
    friend ProviderHandle;

    void DoFinish() final;
    void ReleaseAllHandles();
    void ReleaseLoaders();

    AssetInfo _assetInfo;
    ProviderLoaders _loaders;
    std::vector<std::shared_ptr<ProviderHandle>> _handles;
};

} // namespace Wallkeep::Bundles
