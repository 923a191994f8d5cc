#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/event.h"
#include "platform/engine/object.h"

namespace Wallkeep::AppClient {

/// The class of asset that a load asks for.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {&typeid(T), [](const Engine::Object& asset) {
                    return dynamic_cast<const T*>(&asset) != nullptr;
                }};
    }

    const std::type_info* Id = nullptr;
    bool (*Accepts)(const Engine::Object& asset) = nullptr;
};

/// An asset load that has been started.
class IAssetHandle {
public:
    virtual ~IAssetHandle() = default;

    /// Whether the load has ended, well or badly.
    virtual bool IsDone() const = 0;
    /// Null until the load is done, and after a failure.
    virtual Engine::Object* GetAssetObject() const = 0;
    virtual std::string GetOwnerBundleName() const = 0;
    /// Finishes the load now.
    virtual void WaitForAsyncComplete() = 0;
    /// Gives the handle back to the asset system.
    virtual void Release() = 0;

    /// Raised once, when the load ends. Whoever may come later asks `IsDone` first.
    Event<IAssetHandle&> Completed;
};

/// The client's one way into the asset system.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    /// Null when the load is refused. A higher priority loads sooner.
    virtual std::shared_ptr<IAssetHandle> Load(std::string_view assetPath, AssetType type,
                                               std::uint32_t priority) = 0;

    template <class T>
    std::shared_ptr<IAssetHandle> Load(std::string_view assetPath, std::uint32_t priority) {
        return Load(assetPath, AssetType::Of<T>(), priority);
    }

    /// Carries the bundle's name.
    Event<const std::string&> OnAssetBundleUnload;
};

namespace ResourceLoader {

/// Throws `NullReferenceException` until a loader is installed.
IResourceLoader& Instance();
/// The loader stays its caller's, who sets null before deleting it.
void SetInstance(IResourceLoader* loader);

} // namespace ResourceLoader

} // namespace Wallkeep::AppClient
