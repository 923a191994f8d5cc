/*
 * Lends out loaded audio clips and decides how long each stays in memory. Clips are not counted:
 * one obtained without a hold expires a lifetime after it was last obtained, and one obtained with
 * `manualRelease` is held, without expiry, until `Free`. An operation waits for the load and then
 * calls `GetAudioClip`, which sets the hold or the expiry. The timer's check releases whatever has
 * expired.
 */
#include "async_ui/audio_clip_pool.h"

#include "async_ui/pooled_asset_load.h"
#include "base/priority_queue.h"
#include "base/text.h"
#include "common/containers/logic_dictionary.h"
#include "common/core/logger.h"
#include "common/pools/object_pool.h"
#include "common/timers/unix_timestamp.h"
#include "platform/engine/log.h"

namespace Wallkeep::AsyncUIManager {

using Engine::AudioClip;

namespace {

using Context = PooledAssetLoad<AudioClip>;

struct Pool {
    void ReleaseExpiredClips() {
        const std::int64_t now = UnixTimestamp::Now();
        // An expiry equal to the present time is due. With a lifetime of 30000, a clip obtained at
        // 1000 expires at 31000 and goes at the first check from then on.
        while (!ExpiryQueue.IsEmpty() && ExpiryQueue.GetFirstPriority() <= now) {
            (*Contexts.Take(ExpiryQueue.Dequeue()->GetName()))->Release();
        }
    }

    /// Moves the expiry to a lifetime from now. A held clip has none.
    void WakeUp(Context& context) {
        // Removed before it is added again, so a context has one entry at most. Without an asset,
        // or with a hold, it is left with none.
        ExpiryQueue.Remove(&context);
        if (context.GetAsset() && !ManualReleaseAudioClips.ContainsKey(context.GetAsset())) {
            ExpiryQueue.Enqueue(&context, WrappingAdd(UnixTimestamp::Now(), MinLifetime));
        }
    }

    Context* Find(std::string_view resName) const {
        const auto* context = Contexts.TryGetValue(resName);
        return context ? context->get() : nullptr;
    }

    LogicDictionary<std::string, std::unique_ptr<Context>> Contexts;
    /// Gives a held clip's resource name.
    LogicDictionary<Engine::Ref<AudioClip>, std::string> ManualReleaseAudioClips;
    /// By expiry in Unix seconds.
    PriorityQueue<Context*, std::int64_t> ExpiryQueue;
    /// In seconds, not milliseconds: 8 hours and 20 minutes.
    std::int64_t MinLifetime = 30000;
    ReleaseCheckTimer CheckTimer{Bind<&Pool::ReleaseExpiredClips>(this)};
};

Pool& GetPool() {
    return ProcessWide<Pool>::Get();
}

void WarnOfNoClip() {
    Engine::Log::Warning("free audioClip is null");
}

} // namespace

AudioClipAllocateAsyncOperation* AudioClipPool::CreateAllocateAsyncOperation(
    std::string_view resName, bool manualRelease) {
    Pool& pool = GetPool();
    if (Context* known = pool.Find(resName)) {
        if (!known->EnsureStarted()) {
            return nullptr;
        }
        // A load that is running must not expire. `GetAudioClip` sets a new expiry once the clip
        // is there.
        if (known->IsLoading()) {
            pool.ExpiryQueue.Remove(known);
        }
    } else if (auto fresh = std::make_unique<Context>(resName); fresh->EnsureStarted()) {
        // Has to precede the creation of the operation, whose registration does nothing for an
        // unknown name.
        pool.Contexts.Add(std::string(resName), std::move(fresh));
    } else {
        return nullptr;
    }
    return AudioClipAllocateAsyncOperation::Create(resName, manualRelease);
}

AudioClip* AudioClipPool::GetAudioClip(std::string_view resName, bool manualRelease) {
    Pool& pool = GetPool();
    Context* context = pool.Find(resName);
    if (!context) {
        Logger::Instance().LogError("not found audio clip : {0} , And not supported syncload !",
                                    ShownName{resName});
        return nullptr;
    }
    AudioClip* clip = context->GetAsset();
    if (clip) {
        if (manualRelease) {
            // A hold is a mark and not a count: after two manual requests for one clip, a single
            // `Free` ends it. A later request without `manualRelease` leaves the hold in place.
            pool.ManualReleaseAudioClips.TryAdd(clip, context->GetName());
        }
        // Comes after the hold is recorded, because `WakeUp` gives an expiry to a clip that it
        // finds without one.
        pool.WakeUp(*context);
    }
    return clip;
}

void AudioClipPool::Free(const Engine::Ref<AudioClip>& clip) {
    if (!clip) {
        WarnOfNoClip();
        return;
    }
    Pool& pool = GetPool();
    // Taking the name out also ends the hold, which must happen before `WakeUp` so that the clip
    // gets an expiry. A clip that is not held yields no name, and its expiry does not move.
    const auto resName = pool.ManualReleaseAudioClips.Take(clip);
    if (Context* context = resName ? pool.Find(*resName) : nullptr) {
        pool.WakeUp(*context);
    }
}

void AudioClipPool::Free(std::string_view resName) {
    if (resName.empty()) {
        WarnOfNoClip();
    } else if (const Context* context = GetPool().Find(resName)) {
        // A name whose clip has not loaded passes null on, which ends in the warning. An unknown
        // name is ignored silently.
        Free(context->GetAsset());
    }
}

void AudioClipPool::RegisterAssetLoadedComplete(std::string_view resName,
                                                AssetLoadedHandler handler) {
    if (Context* context = GetPool().Find(resName)) {
        context->Await(handler);
    }
}

void AudioClipPool::UnregisterAssetLoadedComplete(std::string_view resName,
                                                  AssetLoadedHandler handler) {
    if (Context* context = GetPool().Find(resName)) {
        context->StopAwaiting(handler);
    }
}

void AudioClipPool::SetReleaseCheckConfig(std::int64_t intervalSec, std::int64_t minLifetime) {
    // Applies to expiries set from now on, while those already queued keep their time. After a
    // change from 30000 to 60, a clip that is not held gets the shorter lifetime when it is next
    // obtained.
    GetPool().MinLifetime = minLifetime;
    GetPool().CheckTimer.Restart(intervalSec);
}

AudioClipAllocateAsyncOperation* AudioClipAllocateAsyncOperation::Create(std::string_view resName,
                                                                         bool manualRelease) {
    return ObjectPool::Instance().Rent<AudioClipAllocateAsyncOperation>(resName, manualRelease);
}

void AudioClipAllocateAsyncOperation::DoInit(std::string_view resName, bool manualRelease) {
    _isDone = false;
    _result = nullptr;
    _resName = resName;
    _manualRelease = manualRelease;
    // May call `Complete` before it returns, so the name and the hold flag that it reads are set
    // by now.
    AudioClipPool::RegisterAssetLoadedComplete(
        _resName, Bind<&AudioClipAllocateAsyncOperation::Complete>(this));
}

void AudioClipAllocateAsyncOperation::Complete(AudioClip*) {
    // The lifetime or the hold starts when the load ends, not when the result is read. A failed
    // load gives a null result and no hold.
    _result = AudioClipPool::GetAudioClip(_resName, _manualRelease);
    _isDone = true;
}

// With `freeAudioClip` false, a manual request leaves its hold in place, and the clip stays loaded
// until the caller frees it.
void AudioClipAllocateAsyncOperation::Destroy(bool freeAudioClip) {
    // An automatic request has no hold to give back, and must not end another's.
    if (freeAudioClip && _manualRelease && _result) {
        AudioClipPool::Free(_result);
    }
    ObjectPool::Instance().Return(this);
}

void AudioClipAllocateAsyncOperation::DoBeforeDestroy() {
    // Withdraws the handler, so that a load which is still running cannot complete an operation
    // that has been given up.
    AudioClipPool::UnregisterAssetLoadedComplete(
        _resName, Bind<&AudioClipAllocateAsyncOperation::Complete>(this));
    _result = nullptr;
}

std::string AudioClipAllocateAsyncOperation::ToString() const {
    return Format("{0} - isManualRelease : {1}", _resName, _manualRelease);
}

} // namespace Wallkeep::AsyncUIManager
