#pragma once

#include <cstdint>
#include <string_view>

#include "async_ui/awaitable.h"
#include "async_ui/ui_view.h"

// How view code loads what it shows:
//
//     Task<> Shop::Fill() {
//         co_await SaveLoadSubAssetContextAsync(*this);
//         auto* row = co_await AllocateComponentAsync<ShopRow>(*this, "UI/ShopRow");
//         row->SetIcon(co_await LoadSpriteAsync(*this, "Icons", "Coin"));
//     }
//
// A form that takes a view uses the context whose queue is resuming the caller, else the view's.
// One that takes a component or scene object uses that current context, else the nearest view on
// the object or above it, else the nearest `IAsyncLoaderContextProvider`. Without any context the
// await throws `InvalidOperationException`.
namespace Wallkeep::AsyncUIManager {

/// An active object of the scene-object pool. With `freeCheck` the context frees it at its end.
Awaitable<Engine::SceneObject> AllocateSceneObjectAsync(IAsyncLoaderContext& context,
                                                        std::string_view path,
                                                        std::uint32_t priority, bool freeCheck);
Awaitable<Engine::SceneObject> AllocateSceneObjectByViewAsync(IUIView* view, std::string_view path,
                                                              std::uint32_t priority,
                                                              bool freeCheck);
Awaitable<Engine::SceneObject> AllocateSceneObjectAsync(const Engine::SceneObject& object,
                                                        std::string_view path,
                                                        std::uint32_t priority, bool freeCheck);
Awaitable<Engine::SceneObject> AllocateSceneObjectAsync(const Engine::Component& component,
                                                        std::string_view path,
                                                        std::uint32_t priority, bool freeCheck);

/// The `T` on an object that is loaded at the highest priority and freed with the context.
template <class T>
Awaitable<T> AllocateComponentAsync(const Engine::Component& component, std::string_view path) {
    return Awaitable<T>(
        AllocateSceneObjectAsync(component, path, AssetLoadPriority::Highest, true));
}

template <class T>
Awaitable<T> AllocateComponentByViewAsync(IUIView* view, std::string_view path) {
    return Awaitable<T>(
        AllocateSceneObjectByViewAsync(view, path, AssetLoadPriority::Highest, true));
}

/// The context gives the sprite back at its end.
Awaitable<Engine::Sprite> LoadSpriteAsync(IAsyncLoaderContext& context, std::string_view atlasName,
                                          std::string_view spriteName);
Awaitable<Engine::Sprite> LoadSpriteByViewAsync(IUIView* view, std::string_view atlasName,
                                                std::string_view spriteName);
Awaitable<Engine::Sprite> LoadSpriteAsync(const Engine::Component& component,
                                          std::string_view atlasName, std::string_view spriteName);

/// The context does not hold the clip. Unlike the other loads, these look for a provider only, and
/// neither for the current context nor for a view.
Awaitable<Engine::AudioClip> LoadAudioClipAsync(IAsyncLoaderContext& context, std::string_view path,
                                                bool manualRelease);
Awaitable<Engine::AudioClip> LoadAudioClipAsync(IAsyncLoaderContextProvider& provider,
                                                std::string_view path, bool manualRelease);
Awaitable<Engine::AudioClip> LoadAudioClipAsync(const Engine::SceneObject& object,
                                                std::string_view path, bool manualRelease);
Awaitable<Engine::AudioClip> LoadAudioClipAsync(const Engine::Component& component,
                                                std::string_view path, bool manualRelease);

/// Waits behind the context's earlier loads and goes on with that context as the current one, so
/// the loads that follow find it and come next. A view that has no context yet, as in its
/// `DoCreate`, makes the call itself throw `InvalidOperationException`.
Awaitable<> SaveLoadSubAssetContextToViewContextAsync(IUIView* view);
Awaitable<> SaveLoadSubAssetContextAsync(const Engine::Component& component);
Awaitable<> SaveLoadSubAssetContextAsync(IAsyncLoaderContextProvider& provider);

} // namespace Wallkeep::AsyncUIManager
