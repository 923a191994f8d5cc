#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "async_ui/allocate_async_operation.h"
#include "base/callback.h"
#include "common/pools/poolable_object.h"
#include "platform/engine/assets.h"

namespace Wallkeep::AsyncUIManager {

/// Takes one reference of a sprite as soon as its atlas has loaded.
class AtlasSpriteAllocateAsyncOperation final : public IPoolableObject,
                                                public IAllocateAsyncOperation<Engine::Sprite> {
public:
    /// Never completes for an atlas that the pool does not know; see
    /// `AtlasSpritePool::CreateAllocateAsyncOperation`.
    static AtlasSpriteAllocateAsyncOperation* Create(std::string_view atlasName,
                                                     std::string_view spriteName);

    void DoInit(std::string_view atlasName, std::string_view spriteName);

    bool IsDone() const override { return _isDone; }
    Engine::Sprite* GetResult() const override { return _result.Get(); }
    void Destroy(bool freeSprite) override;
    std::string ToString() const override { return _atlasName + " - " + _spriteName; }

private:
    void DoBeforeDestroy() override;
    void Complete(Engine::SpriteAtlas* atlas);

    std::string _atlasName;
    std::string _spriteName;
    Engine::Ref<Engine::Sprite> _result;
    bool _isDone = false;
};

/// Sprites by atlas and name, with reference counts. An atlas whose last sprite has come back is
/// released, with its sprites, at the next check: every 30 seconds of engine time. The timer
/// factory must be installed. Main thread only.
namespace AtlasSpritePool {

/// Receives null when the load has failed.
using AssetLoadedHandler = Callback<void(Engine::SpriteAtlas*)>;

/// Null when the load cannot be started. One that has failed is tried again.
AtlasSpriteAllocateAsyncOperation* CreateAllocateAsyncOperation(std::string_view atlasName,
                                                                std::string_view spriteName);

/// Counts one reference. Null until the atlas has loaded, and for a name that it does not have.
Engine::Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);
void Free(const Engine::Ref<Engine::Sprite>& sprite);

/// Calls the handler when the atlas's load ends: at once if it has, and never for an atlas that the
/// pool does not know.
void RegisterAssetLoadedComplete(std::string_view atlasName, AssetLoadedHandler handler);
void UnregisterAssetLoadedComplete(std::string_view atlasName, AssetLoadedHandler handler);

/// Does nothing unless the interval is positive.
void SetReleaseCheckInterval(std::int64_t intervalSec);

} // namespace AtlasSpritePool

} // namespace Wallkeep::AsyncUIManager
