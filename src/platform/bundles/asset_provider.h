#pragma once

#include <memory>

#include "platform/bundles/provider.h"
#include "platform/engine/asset_handle.h"

namespace Wallkeep::Bundles {

class AssetProvider;
class LoadedAsset;

/// A claim on an asset, which is not unloaded until every claim has been released.
class AssetHandle final : public Engine::IAssetHandle, public ProviderHandle {
public:
    explicit AssetHandle(AssetProvider& provider);

    bool IsDone() const override { return ProviderHandle::IsDone(); }
    Engine::Object* GetAssetObject() const override;
    std::string GetOwnerBundleName() const override { return GetAssetInfo().BundleName; }
    void WaitForAsyncComplete() override;
    void Release() override { ProviderHandle::Release(); }

private:
    void RaiseCompleted() override { Completed.Raise(); }
    void ClearCompleted() override { Completed.Clear(); }
};

/// Loads an asset once its bundles are there. It fails when there is none of the wanted class.
class AssetProvider : public Provider {
public:
    AssetProvider(AssetInfo assetInfo, ProviderLoaders loaders, Engine::AssetType type,
                  std::uint32_t priority)
        : Provider(std::move(assetInfo), std::move(loaders), priority), _type(type) {}

    std::shared_ptr<AssetHandle> CreateHandle();
    Engine::Object* GetAssetObject() const { return _asset.Get(); }

private:
    void DoUpdate() final;
    /// Null when there is no such asset.
    virtual Engine::Object* DoLoad(Engine::AssetType type) = 0;

    Engine::AssetType _type;
    Engine::Ref<Engine::Object> _asset;
};

class BundledAssetProvider final : public AssetProvider {
public:
    using AssetProvider::AssetProvider;

private:
    Engine::Object* DoLoad(Engine::AssetType type) override;
};

/// For the editor: reads the asset's file from the project folder.
class DatabaseAssetProvider final : public AssetProvider {
public:
    using AssetProvider::AssetProvider;

private:
    Engine::Object* DoLoad(Engine::AssetType type) override;

    std::shared_ptr<LoadedAsset> _loaded;
};

} // namespace Wallkeep::Bundles
