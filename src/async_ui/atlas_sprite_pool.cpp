/*
 * Shares sprites out of loaded atlases and counts references twice: for each sprite, and for its
 * atlas as a whole. A request makes sure that the atlas is loading, then an operation waits for
 * the load and takes its reference through `GetSprite`. `Free` lowers both counts, and an atlas
 * that reaches zero is marked idle. The timer's check releases the marked atlases, unless a new
 * reference has removed the mark in time.
 */
#include "async_ui/atlas_sprite_pool.h"

#include "async_ui/pooled_asset_load.h"
#include "base/format.h"
#include "base/text.h"
#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/core/logger.h"
#include "common/pools/object_pool.h"
#include "platform/engine/log.h"

namespace Wallkeep::AsyncUIManager {

using Engine::Sprite;

namespace {

struct Context : PooledAssetLoad<Engine::SpriteAtlas> {
    using PooledAssetLoad::PooledAssetLoad;

    Sprite* FindSprite(std::string_view name) {
        if (!GetAsset()) {
            return nullptr;
        }
        // A name that the atlas lacks is stored too, with a null sprite, so the atlas is asked
        // once for each name.
        if (!Sprites.ContainsKey(name)) {
            Sprites.Add(std::string(name), GetAsset()->GetSprite(name));
        }
        return Sprites.Get(name).get();
    }

    std::string ToString() const { return Format("{0} - RefCount : {1}", GetName(), RefCount); }

    /// Null for a name that the atlas does not have.
    LogicDictionary<std::string, std::unique_ptr<Sprite>> Sprites;
    /// Of all its sprites.
    int RefCount = 0;
};

// The atlas pointer stays valid as long as the entry exists: its count keeps the atlas above zero,
// and only atlases at zero are marked for release.
struct UsedSprite {
    Context* Atlas = nullptr;
    int RefCount = 0;
};

struct Pool {
    void ReleaseIdleAtlases() {
        const auto idle = ToReleaseContexts.ToVector();
        // The set holds bare pointers, so it is emptied before the contexts behind them are
        // released.
        ToReleaseContexts.Clear();
        for (Context* context : idle) {
            (*Contexts.Take(context->GetName()))->Release();
        }
    }

    Context* Find(std::string_view atlasName) const {
        const auto* context = Contexts.TryGetValue(atlasName);
        return context ? context->get() : nullptr;
    }

    LogicDictionary<std::string, std::unique_ptr<Context>> Contexts;
    LogicDictionary<Engine::Ref<Sprite>, UsedSprite> UsedSprites;
    LogicSet<Context*> ToReleaseContexts;
    // Declared last, so that the containers its callback uses are built before it and destroyed
    // after it.
    ReleaseCheckTimer CheckTimer{Bind<&Pool::ReleaseIdleAtlases>(this)};
};

Pool& GetPool() {
    return ProcessWide<Pool>::Get();
}

} // namespace

AtlasSpriteAllocateAsyncOperation* AtlasSpritePool::CreateAllocateAsyncOperation(
    std::string_view atlasName, std::string_view spriteName) {
    Pool& pool = GetPool();
    if (Context* known = pool.Find(atlasName)) {
        if (!known->EnsureStarted()) {
            return nullptr;
        }
        // A load that is running must not be released by the next check. An atlas that has already
        // loaded loses its mark in `GetSprite` instead, once the sprite is found.
        if (known->IsLoading()) {
            pool.ToReleaseContexts.Remove(known);
        }
    } else if (auto fresh = std::make_unique<Context>(atlasName); fresh->EnsureStarted()) {
        // Added only after the load has started, so a failed start leaves no entry. It must be
        // there before the operation is created, which registers by name.
        pool.Contexts.Add(std::string(atlasName), std::move(fresh));
    } else {
        return nullptr;
    }
    return AtlasSpriteAllocateAsyncOperation::Create(atlasName, spriteName);
}

Sprite* AtlasSpritePool::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    Pool& pool = GetPool();
    Context* context = pool.Find(atlasName);
    if (!context) {
        Logger::Instance().LogError("not found spriteAtlas : {0} , And not supported syncload !",
                                    ShownName{atlasName});
        return nullptr;
    }
    Sprite* sprite = context->FindSprite(spriteName);
    // A missing sprite counts nothing. Two calls for one sprite and one for another of the same
    // atlas give counts of 2 and 1, and 3 for the atlas.
    if (sprite) {
        UsedSprite& used = pool.UsedSprites.GetOrAdd(sprite);
        used.Atlas = context;
        ++used.RefCount;
        ++context->RefCount;
        pool.ToReleaseContexts.Remove(context);
    }
    return sprite;
}

void AtlasSpritePool::Free(const Engine::Ref<Sprite>& sprite) {
    if (!sprite) {
        Engine::Log::Warning("free sprite is null");
        return;
    }
    Pool& pool = GetPool();
    UsedSprite* used = pool.UsedSprites.TryGetValue(sprite);
    // A sprite freed once too often ends up here, and the counts stay as they are.
    if (!used) {
        Logger::Instance().LogError("{0}: free sprite is not allocated", sprite->GetName());
        return;
    }
    // Done while the entry still exists, since the removal below ends the life of `used`.
    if (--used->Atlas->RefCount == 0 && !used->Atlas->IsLoading()) {
        pool.ToReleaseContexts.Add(used->Atlas);
    }
    if (--used->RefCount == 0) {
        pool.UsedSprites.Remove(sprite);
    }
}

void AtlasSpritePool::RegisterAssetLoadedComplete(std::string_view atlasName,
                                                  AssetLoadedHandler handler) {
    if (Context* context = GetPool().Find(atlasName)) {
        context->Await(handler);
    }
}

void AtlasSpritePool::UnregisterAssetLoadedComplete(std::string_view atlasName,
                                                    AssetLoadedHandler handler) {
    if (Context* context = GetPool().Find(atlasName)) {
        context->StopAwaiting(handler);
    }
}

void AtlasSpritePool::SetReleaseCheckInterval(std::int64_t intervalSec) {
    GetPool().CheckTimer.Restart(intervalSec);
}

AtlasSpriteAllocateAsyncOperation* AtlasSpriteAllocateAsyncOperation::Create(
    std::string_view atlasName, std::string_view spriteName) {
    return ObjectPool::Instance().Rent<AtlasSpriteAllocateAsyncOperation>(atlasName, spriteName);
}

void AtlasSpriteAllocateAsyncOperation::DoInit(std::string_view atlasName,
                                               std::string_view spriteName) {
    // Operations are reused, so old state is wiped first. Registering comes last because it may
    // call `Complete` at once, and a later reset would lose the result.
    _isDone = false;
    _result = nullptr;
    _atlasName = atlasName;
    _spriteName = spriteName;
    AtlasSpritePool::RegisterAssetLoadedComplete(
        _atlasName, Bind<&AtlasSpriteAllocateAsyncOperation::Complete>(this));
}

void AtlasSpriteAllocateAsyncOperation::Complete(Engine::SpriteAtlas*) {
    // The reference is taken here, even if nobody reads the result. After a failed load this gives
    // null, and the operation is done all the same.
    _result = AtlasSpritePool::GetSprite(_atlasName, _spriteName);
    _isDone = true;
}

void AtlasSpriteAllocateAsyncOperation::Destroy(bool freeSprite) {
    // Without `freeSprite` the reference stays counted, and the caller must pass the sprite to
    // `Free`.
    if (freeSprite && _result) {
        AtlasSpritePool::Free(_result);
    }
    ObjectPool::Instance().Return(this);
}

void AtlasSpriteAllocateAsyncOperation::DoBeforeDestroy() {
    // A load that ends later must not complete this object, which may by then serve another
    // request.
    AtlasSpritePool::UnregisterAssetLoadedComplete(
        _atlasName, Bind<&AtlasSpriteAllocateAsyncOperation::Complete>(this));
    _result = nullptr;
}

} // namespace Wallkeep::AsyncUIManager
