#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app_client/resource_loader.h"

/// The cache of loaded assets by path, in front of the installed `ResourceLoader`. An entry lives
/// until it is released or its bundle is unloaded, even one whose load failed. Main thread only.
namespace Wallkeep::AppClient::ResourcePool {

/// Starts to follow the installed loader's bundle unloads.
void Init();

/// Waits for a load that it starts, but not for one that is already running. Null for an empty
/// path, a refused or failed load, and an asset of another class.
Engine::Object* LoadResource(std::string_view path, AssetType type, std::uint32_t priority);

template <class T>
T* LoadResource(std::string_view path, std::uint32_t priority) {
    return static_cast<T*>(LoadResource(path, AssetType::Of<T>(), priority));
}

/// Starts or finds the load. Null for an empty path and a refused load.
std::shared_ptr<IAssetHandle> LoadResourceAsync(std::string_view path, AssetType type,
                                                std::uint32_t priority);

template <class T>
std::shared_ptr<IAssetHandle> LoadResourceAsync(std::string_view path, std::uint32_t priority) {
    return LoadResourceAsync(path, AssetType::Of<T>(), priority);
}

/// Forgets the path and releases its handle, if it has one.
void Release(std::string_view path);

/// Raised with each cached path of a bundle that was unloaded.
Event<const std::string&>& OnUnload();

} // namespace Wallkeep::AppClient::ResourcePool
