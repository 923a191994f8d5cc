/*
 * Finds the loader context for a request from view code, starts the load in its pool and hands the
 * operation to that context. The view, object and component forms look up a context and end in the
 * forms that take one directly. A missing context becomes an awaitable that throws when awaited,
 * except in the turn-taking calls, which can throw at once. A load that its pool cannot start
 * becomes an empty awaitable, which gives null without waiting.
 */
#include "async_ui/load_extensions.h"

#include "app_client/scene_object_pool.h"
#include "async_ui/atlas_sprite_pool.h"
#include "async_ui/audio_clip_pool.h"
#include "async_ui/execute_context.h"
#include "common/core/logger.h"

namespace Wallkeep::AsyncUIManager {

using Engine::AudioClip;
using Engine::SceneObject;
using Engine::Sprite;

namespace {

using ContextPtr = std::shared_ptr<IAsyncLoaderContext>;

// The context that is resuming the caller wins over the view's own, so a nested load stays in the
// queue it came from. A null view is allowed and then gives null outside a resumption.
ContextPtr FindContext(IUIView* view) {
    if (IAsyncLoaderContext* current = ExecuteContext::Instance().CurrentAsyncLoaderContext) {
        return current->shared_from_this();
    }
    return view ? view->GetAsyncLoaderContext() : nullptr;
}

ContextPtr FindProvidedContext(const SceneObject& object) {
    auto* provider = object.GetComponentInParent<IAsyncLoaderContextProvider>();
    return provider ? provider->GetAsyncLoaderContext() : nullptr;
}

// The provider is tried only if there is neither a current context nor a view. A view that has no
// context yet ends the search with null, even when a provider sits above it.
ContextPtr FindContext(const SceneObject& object) {
    auto* view = object.GetComponentInParent<IUIView>();
    const ContextPtr context = FindContext(view);
    return context || view ? context : FindProvidedContext(object);
}

// The exception is stored, not thrown: the call returns normally and the error surfaces at the
// co_await.
template <class T, class... Args>
Awaitable<T> Refuse(std::string_view format, const Args&... args) {
    return Awaitable<T>(
        std::make_exception_ptr(InvalidOperationException(Format(format, args...))));
}

Awaitable<SceneObject> AllocateIn(const ContextPtr& context, std::string_view path,
                                  std::uint32_t priority, bool freeCheck) {
    return context ? AllocateSceneObjectAsync(*context, path, priority, freeCheck)
                   : Refuse<SceneObject>("no asynLoaderContext to load sceneoObject from `{0}` !",
                                         path);
}

Awaitable<Sprite> LoadSpriteIn(const ContextPtr& context, std::string_view atlasName,
                               std::string_view spriteName) {
    return context ? LoadSpriteAsync(*context, atlasName, spriteName)
                   : Refuse<Sprite>("no asynLoaderContext to load sprite `{0}` from `{1}` !",
                                    spriteName, atlasName);
}

Awaitable<AudioClip> LoadAudioClipIn(const ContextPtr& context, std::string_view path,
                                     bool manualRelease) {
    return context ? LoadAudioClipAsync(*context, path, manualRelease)
                   : Refuse<AudioClip>("no asynLoaderContext to load audioClip from `{0}` !", path);
}

// Unlike Refuse, this throws from the call, so the error shows even if the returned awaitable
// would never be awaited.
Awaitable<> AwaitTurnIn(const ContextPtr& context) {
    if (!context) {
        throw InvalidOperationException(
            "SaveLoadSubAssetContextToViewContextAsync was invoked too early: there is no context "
            "yet when a component is created or enabled.");
    }
    return AwaitTurn(*context);
}

} // namespace

Awaitable<SceneObject> AllocateSceneObjectAsync(IAsyncLoaderContext& context, std::string_view path,
                                                std::uint32_t priority, bool freeCheck) {
    auto* operation =
        AppClient::SceneObjectPool::CreateAllocateAsyncOperation(path, true, priority);
    // Returning here gives the caller null; passing the null on would make ToAwaitable throw
    // instead.
    if (!operation) {
        return {};
    }
    // With freeCheck the load joins the queue now and the context keeps the object. Without it the
    // load joins when awaited, and freeing the object is left to the caller.
    return ToAwaitable(operation, context, freeCheck ? ResultOwner::Context : ResultOwner::Caller);
}

Awaitable<SceneObject> AllocateSceneObjectByViewAsync(IUIView* view, std::string_view path,
                                                      std::uint32_t priority, bool freeCheck) {
    return AllocateIn(FindContext(view), path, priority, freeCheck);
}

Awaitable<SceneObject> AllocateSceneObjectAsync(const SceneObject& object, std::string_view path,
                                                std::uint32_t priority, bool freeCheck) {
    return AllocateIn(FindContext(object), path, priority, freeCheck);
}

Awaitable<SceneObject> AllocateSceneObjectAsync(const Engine::Component& component,
                                                std::string_view path, std::uint32_t priority,
                                                bool freeCheck) {
    return AllocateSceneObjectAsync(component.GetSceneObject(), path, priority, freeCheck);
}

// Only the atlas name is checked. An empty one is logged and gives null without asking the pool.
Awaitable<Sprite> LoadSpriteAsync(IAsyncLoaderContext& context, std::string_view atlasName,
                                  std::string_view spriteName) {
    if (atlasName.empty()) {
        Logger::Instance().LogWarning("loading atlas name is null in context `{0}`!", context);
        return {};
    }
    auto* operation = AtlasSpritePool::CreateAllocateAsyncOperation(atlasName, spriteName);
    // Context ownership queues the sprite at the call, not at the await. Outside a resumption, if
    // sprites A and B are both still loading and are requested in that order, A keeps its place
    // ahead of B even when B is awaited first.
    return operation ? ToAwaitable(*operation, context, ResultOwner::Context) : Awaitable<Sprite>();
}

Awaitable<Sprite> LoadSpriteByViewAsync(IUIView* view, std::string_view atlasName,
                                        std::string_view spriteName) {
    return LoadSpriteIn(FindContext(view), atlasName, spriteName);
}

Awaitable<Sprite> LoadSpriteAsync(const Engine::Component& component, std::string_view atlasName,
                                  std::string_view spriteName) {
    return LoadSpriteIn(FindContext(component.GetSceneObject()), atlasName, spriteName);
}

// The load is not queued until it is awaited, and an awaitable dropped before that gives the
// operation up. The manualRelease flag goes to the pool, which then holds the clip until Free is
// called.
Awaitable<AudioClip> LoadAudioClipAsync(IAsyncLoaderContext& context, std::string_view path,
                                        bool manualRelease) {
    auto* operation = AudioClipPool::CreateAllocateAsyncOperation(path, manualRelease);
    return operation ? ToAwaitable(*operation, context) : Awaitable<AudioClip>();
}

// A provider that returns no context yields an awaitable that throws, not an exception from this
// call.
Awaitable<AudioClip> LoadAudioClipAsync(IAsyncLoaderContextProvider& provider,
                                        std::string_view path, bool manualRelease) {
    return LoadAudioClipIn(provider.GetAsyncLoaderContext(), path, manualRelease);
}

Awaitable<AudioClip> LoadAudioClipAsync(const SceneObject& object, std::string_view path,
                                        bool manualRelease) {
    return LoadAudioClipIn(FindProvidedContext(object), path, manualRelease);
}

Awaitable<AudioClip> LoadAudioClipAsync(const Engine::Component& component, std::string_view path,
                                        bool manualRelease) {
    return LoadAudioClipAsync(component.GetSceneObject(), path, manualRelease);
}

// There are three outcomes: a context that is found gives a turn in its queue, a view without a
// context throws from this call, and neither view nor context throws at the await.
Awaitable<> SaveLoadSubAssetContextToViewContextAsync(IUIView* view) {
    const ContextPtr context = FindContext(view);
    return context || view ? AwaitTurnIn(context)
                           : Refuse<void>("no context to save asynLoaderContext !");
}

Awaitable<> SaveLoadSubAssetContextAsync(const Engine::Component& component) {
    const SceneObject& object = component.GetSceneObject();
    auto* view = object.GetComponentInParent<IUIView>();
    // The provider counts only with no view and no resumption. During a resumption a null view may
    // be passed on, since FindContext then returns the current context without looking at the
    // view.
    if (!view && !ExecuteContext::Instance().InParentTaskContinuation()) {
        if (auto* provider = object.GetComponentInParent<IAsyncLoaderContextProvider>()) {
            return SaveLoadSubAssetContextAsync(*provider);
        }
    }
    return SaveLoadSubAssetContextToViewContextAsync(view);
}

// Uses the provider's own context without looking for a current one. If it is null, the call
// throws.
Awaitable<> SaveLoadSubAssetContextAsync(IAsyncLoaderContextProvider& provider) {
    return AwaitTurnIn(provider.GetAsyncLoaderContext());
}

} // namespace Wallkeep::AsyncUIManager
