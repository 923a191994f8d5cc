#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app_client/resource_pool.h"
#include "base/event.h"
#include "base/numerics.h"
#include "common/timers/timer_factory.h"

namespace Wallkeep::AsyncUIManager {

/// One name's asset in the atlas pool or the clip pool, and those who wait for it.
template <class T>
class PooledAssetLoad {
public:
    /// Receives null when the load has failed.
    using Handler = Callback<void(T*)>;

    explicit PooledAssetLoad(std::string_view name) : _name(name) {}

    const std::string& GetName() const { return _name; }
    T* GetAsset() const { return _asset.Get(); }
    bool IsLoading() const { return _isLoading; }

    /// Starts the load, or starts it afresh when it has failed or its bundle has gone. False when
    /// the loader refuses.
    bool EnsureStarted() {
        // Asks the handle, since a forced unload ends a load without its `Completed`.
        if (_handle && (!_handle->IsDone() || _handle->GetAssetObject())) {
            return true;
        }
        Release();
        _handle = AppClient::ResourcePool::LoadResourceAsync<T>(_name, 0);
        if (_handle) {
            _isLoading = true;
            _completed = _handle->Completed.Subscribe(Bind<&PooledAssetLoad::Complete>(this));
        }
        return _handle != nullptr;
    }

    void Release() {
        _completed.Reset();
        if (std::exchange(_handle, nullptr)) {
            AppClient::ResourcePool::Release(_name);
        }
    }

    /// Calls the handler once: when the load ends, or now if it has.
    void Await(Handler handler) {
        if (_isLoading) {
            _waiters += handler;
        } else {
            handler(GetAsset());
        }
    }

    void StopAwaiting(Handler handler) { _waiters -= handler; }

private:
    void Complete(Engine::IAssetHandle& handle) {
        _asset = dynamic_cast<T*>(handle.GetAssetObject());
        _isLoading = false;
        _waiters(GetAsset());
        _waiters.Clear();
    }

    std::string _name;
    std::shared_ptr<Engine::IAssetHandle> _handle;
    Engine::Ref<T> _asset;
    bool _isLoading = false;
    Event<T*> _waiters;
    Subscription _completed;
};

/// The engine timer on which a pool releases what it no longer needs.
class ReleaseCheckTimer {
public:
    static constexpr std::int64_t DefaultIntervalSeconds = 30;

    explicit ReleaseCheckTimer(TimerHandler check) : _timer(CreateTimer(TimerType::Engine)) {
        _timer->OnTick += check;
        Restart(DefaultIntervalSeconds);
    }

    /// Does nothing unless the interval is positive.
    void Restart(std::int64_t intervalSec) {
        if (const std::int64_t interval = WrappingMultiply(intervalSec, 1000); interval > 0) {
            _timer->Restart(interval);
        }
    }

private:
    OwnedTimer _timer;
};

} // namespace Wallkeep::AsyncUIManager
