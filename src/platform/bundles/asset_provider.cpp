#include "platform/bundles/asset_provider.h"

#include "base/files.h"
#include "base/format.h"
#include "base/type_name.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/engine/folders.h"

namespace Wallkeep::Bundles {

AssetHandle::AssetHandle(AssetProvider& provider) : ProviderHandle(provider) {}

Engine::Object* AssetHandle::GetAssetObject() const {
    return IsValid() ? static_cast<AssetProvider*>(GetProvider())->GetAssetObject() : nullptr;
}

void AssetHandle::WaitForAsyncComplete() {
    if (IsValid()) {
        GetProvider()->WaitForAsyncComplete();
    }
}

std::shared_ptr<AssetHandle> AssetProvider::CreateHandle() {
    return AddHandle(std::make_shared<AssetHandle>(*this));
}

void AssetProvider::DoUpdate() {
    if (!CheckBundles()) {
        return;
    }
    std::string reason = "there is no " + SimpleNameOf(*_type.Id) + " at that path";
    try {
        _asset = DoLoad(_type);
    } catch (...) {
        reason = Describe(std::current_exception()).Message;
    }
    if (_asset) {
        Succeed();
    } else {
        Fail(Format("Failed to load asset {0} : {1}", GetMainAssetInfo(), reason));
    }
}

Engine::Object* BundledAssetProvider::DoLoad(Engine::AssetType type) {
    AssetBundle* const bundle = GetOwnerLoader().GetBundle();
    return Require(bundle, "The asset's bundle").LoadAsset(GetMainAssetInfo().AssetPath, type);
}

Engine::Object* DatabaseAssetProvider::DoLoad(Engine::AssetType type) {
    const std::string& path = GetMainAssetInfo().AssetPath;
    const Bytes content = ReadAllBytes(JoinInsideFolder(Engine::GetFolders().Project, path));
    _loaded = std::make_shared<LoadedAsset>(path, GetAssetKind(path), content);
    return type.Accepts(*_loaded->Get()) ? _loaded->Get() : nullptr;
}

} // namespace Wallkeep::Bundles
