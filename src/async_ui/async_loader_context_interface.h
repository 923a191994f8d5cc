#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/fwd.h"

namespace Wallkeep::Engine {
class Sprite;
}

namespace Wallkeep::AsyncUIManager {

namespace AssetLoadPriority {
inline constexpr std::uint32_t Highest = 10000;
inline constexpr std::uint32_t Normal = 1000;
inline constexpr std::uint32_t Low = 100;
inline constexpr std::uint32_t Lowest = 0;
} // namespace AssetLoadPriority

/// One queued load.
class ISubAssetAsyncLoader {
public:
    virtual ~ISubAssetAsyncLoader() = default;

    /// True while it still waits, and so keeps the head of the queue.
    virtual bool MoveNext() = 0;
    /// The queue is cleared. Also called for a load that is just resuming its awaiter.
    virtual void Cancel() = 0;
    /// The queue lets go without a cancellation: whatever awaits the load is never resumed.
    virtual void Abandon() = 0;
};

class ISubAssetAsyncLoaderQueue {
public:
    virtual ~ISubAssetAsyncLoaderQueue() = default;

    /// Appends the load, or with `inParentTaskContinuation` puts it right behind the head. False
    /// when the queue has been cleared and takes no more.
    virtual bool AddAction(std::shared_ptr<ISubAssetAsyncLoader> task,
                           bool inParentTaskContinuation) = 0;
};

/// Owns what one view or scene object loads for itself, and orders the code that awaits it. Always
/// held by `shared_ptr`, since that code may close the view whose queue is running.
class IAsyncLoaderContext : public std::enable_shared_from_this<IAsyncLoaderContext> {
public:
    virtual ~IAsyncLoaderContext() = default;

    virtual ISubAssetAsyncLoaderQueue& GetSubTaskQueue() = 0;
    /// Takes over one reference of a pooled sprite.
    virtual void AddRef(Engine::Sprite& sprite) = 0;
    /// Takes over a pooled object, unless its user frees it first.
    virtual void AddRef(Engine::SceneObject& object) = 0;
    /// Cancels the loads and gives everything back. Dropping the context does neither.
    virtual void Destroy() = 0;
    virtual bool IsDestroyed() const = 0;

    virtual std::string ToString() const = 0;
};

/// A component that has a loader context.
class IAsyncLoaderContextProvider {
public:
    virtual ~IAsyncLoaderContextProvider() = default;

    virtual std::shared_ptr<IAsyncLoaderContext> GetAsyncLoaderContext() = 0;
};

} // namespace Wallkeep::AsyncUIManager
