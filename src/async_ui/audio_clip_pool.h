#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "async_ui/allocate_async_operation.h"
#include "base/callback.h"
#include "common/pools/poolable_object.h"
#include "platform/engine/assets.h"

namespace Wallkeep::AsyncUIManager {

/// Takes a clip as soon as it has loaded.
class AudioClipAllocateAsyncOperation final : public IPoolableObject,
                                              public IAllocateAsyncOperation<Engine::AudioClip> {
public:
    /// Never completes for a name that the pool does not know; see
    /// `AudioClipPool::CreateAllocateAsyncOperation`.
    static AudioClipAllocateAsyncOperation* Create(std::string_view resName, bool manualRelease);

    void DoInit(std::string_view resName, bool manualRelease);

    bool IsDone() const override { return _isDone; }
    Engine::AudioClip* GetResult() const override { return _result.Get(); }
    void Destroy(bool freeAudioClip) override;
    std::string ToString() const override;

private:
    void DoBeforeDestroy() override;
    void Complete(Engine::AudioClip* clip);

    std::string _resName;
    Engine::Ref<Engine::AudioClip> _result;
    bool _manualRelease = false;
    bool _isDone = false;
};

/// Audio clips by resource name. A clip stays for a least lifetime after each use, and for as long
/// as it is held for manual release; a check every 30 seconds of engine time releases those that
/// are due. The timer factory must be installed. Main thread only.
namespace AudioClipPool {

/// Receives null when the load has failed.
using AssetLoadedHandler = Callback<void(Engine::AudioClip*)>;

/// Null when the load cannot be started. One that has failed is tried again.
AudioClipAllocateAsyncOperation* CreateAllocateAsyncOperation(std::string_view resName,
                                                              bool manualRelease);

/// Null until the clip has loaded. Holds are not counted: one `Free` ends them all.
Engine::AudioClip* GetAudioClip(std::string_view resName, bool manualRelease);

/// Lets a held clip expire again, a whole lifetime from now.
void Free(const Engine::Ref<Engine::AudioClip>& clip);
void Free(std::string_view resName);

/// Calls the handler when the clip's load ends: at once if it has, and never for a name that the
/// pool does not know.
void RegisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler);
void UnregisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler);

/// Both are in seconds. An interval that is not positive leaves the check as it is.
void SetReleaseCheckConfig(std::int64_t intervalSec, std::int64_t minLifetime);

} // namespace AudioClipPool

} // namespace Wallkeep::AsyncUIManager
