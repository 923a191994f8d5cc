#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>
#include <typeindex>
#include <unordered_map>

#include "base/codec.h"
#include "base/subscription.h"
#include "common/core/singleton.h"
#include "common/messaging/listener.h"
#include "fight_core/fwd.h"

namespace Wallkeep::inline Common2 {
struct FrameSyncPackage;
} // namespace Wallkeep::inline Common2

namespace Wallkeep::AppCore {

/// Runs a battle in logic frames of 33 ms, on the main thread. The engine's clock, the simulator,
/// the server's frames and a replay all drive the same step:
///
/// `OnBeforeUpdate`; the logic clock, timers, coroutines and delayed actor destructions;
/// `OnUpdate`; the work batch; `OnAfterUpdate`.
///
/// The pool lends nothing again that a frame returned until that frame has ended. A listener that
/// is removed during its event still runs in it, so an entity's step begins by testing
/// `IsDestroyed`. A failure leaves the frame where it is and reaches whoever drives the loop.
class LogicFrameManager : public Singleton<LogicFrameManager> {
public:
    using FrameListener = Listener<LogicFrameManager&>;
    using PackageHandler = std::function<void(const FrameSyncPackage&)>;

    /// Spreads a mass death over several frames.
    static constexpr int MaxDelayDestroyCountPerFrame = 50;

    FrameListener OnStartUpdate;
    FrameListener OnStopUpdate;
    FrameListener OnBeforeFirstUpdate;
    FrameListener OnAfterFirstUpdate;
    FrameListener OnBeforeUpdate;
    FrameListener OnUpdate;
    FrameListener OnAfterUpdate;
    FrameListener OnEnterRestore;
    FrameListener OnLeaveRestore;

    /// Stops the engine's clock and the simulator, but not `AddCurrentFrame` or `Restore`.
    bool Pause = false;

    LogicFrameManager();
    ~LogicFrameManager();

    /// The frame that is running or ran last; 0 before the first.
    std::uint32_t GetFrameId() const { return _frameId; }
    bool IsRestoring() const { return _isRestoring; }

    /// From now on frames run on the calling thread, and one run on another throws
    /// `InvalidOperationException`. A fight controller calls it when it is made; until one does,
    /// frames run on the thread that made the manager.
    void BindToThisThread() { _thread = std::this_thread::get_id(); }

    /// Starts again from frame 0, unpaused, driven by the updates of `app`. What a frame of an
    /// earlier battle that threw left waiting in the frame events is forgotten.
    void StartUpdate(AppClient::IApp& app);
    /// Leaves the app's updates and destroys the actors that are waiting for it.
    void StopUpdate();

    /// Opens the command queue, whose own thread hands each command to `NetClientServiceManager`.
    /// After a send that throws, the queue refuses commands until the next `Start`.
    void Start();
    /// Sends what is still queued, closes the queue and forgets the package handlers.
    void Stop();

    /// Queues a command of the local player for the server. False when the queue is closed.
    template <class T>
    bool SendCommand(const T& command) {
        return SendCommand(ValueTypeOf<T>, &command);
    }

    /// `T` must carry a `CommandAttribute` and have no handler yet; else an error is logged.
    template <class T>
    void RegisterHandler(PackageHandler handler) {
        RegisterHandler(typeid(T), std::move(handler));
    }

    template <class T>
    void UnregisterHandler() {
        _handlers.erase(typeid(T));
    }

    /// Runs `frameId` if it is the next frame, and then hands over all the packages.
    void AddCurrentFrame(std::uint32_t frameId, std::span<const FrameSyncPackage> packages);

    /// Rewinds the frame counter for a replay.
    void EnterRestore();
    /// Runs the frames up to `frameId`, and after each hands over the packages stamped with it. A
    /// package that is out of order is never handed over, and neither is any behind it.
    void Restore(std::uint32_t frameId, std::span<const FrameSyncPackage> packages);
    void LeaveRestore();

    /// For `ProcessWide`.
    void StopThreads() { Stop(); }

private:
    class SendQueue;

    void AppUpdate(AppClient::IApp& app);
    void RunNextFrame();
    [[noreturn]] static void RefuseThread();
    void AdvanceLogic();
    bool SendCommand(const ValueType& type, const void* command);
    void RegisterHandler(const std::type_info& type, PackageHandler handler);
    void HandOver(const FrameSyncPackage& package);

    /// The one thread whose frames the fight's unlocked state allows.
    std::thread::id _thread = std::this_thread::get_id();
    std::uint32_t _frameId = 0;
    bool _isRestoring = false;
    bool _hasFirst = false;
    /// Seconds of engine time that no frame has used up yet.
    float _time = 0.0f;
    Subscription _appUpdates;
    std::unique_ptr<SendQueue> _sendQueue;
    std::unordered_map<std::type_index, PackageHandler> _handlers;
};

} // namespace Wallkeep::AppCore
