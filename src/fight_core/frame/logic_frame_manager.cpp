/*
 * Drives the battle frame by frame and passes commands both ways. `StartUpdate` hooks `AppUpdate`
 * onto the app, which turns elapsed time, or the simulator's frame count, into calls of
 * `RunNextFrame`; `AddCurrentFrame` and `Restore` call it directly and then give packages to the
 * handlers of their command types. Outgoing commands are serialized by `SendCommand` into a queue
 * that exists between `Start` and `Stop`. `_frameId` decides which frame or package comes next.
 */
#include "fight_core/frame/logic_frame_manager.h"

#include "app_client/client_app.h"
#include "base/clock.h"
#include "base/consumer_queue.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/type_name.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/messaging/command_manager.h"
#include "common/pools/byte_array_pool.h"
#include "common/pools/object_pool.h"
#include "common/serialization/frame_sync_messages.h"
#include "common/timers/logic_coroutine.h"
#include "common/timers/logic_time.h"
#include "common/timers/logic_timer.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/entities/delay_destroy_queue.h"
#include "fight_core/frame/logic_work_manager.h"
#include "network/services/net_client_service_manager.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::AppCore {
namespace {

/// Its bytes go back to the pool when it is dropped, sent or not.
struct QueuedCommand {
    std::uint16_t Id = 0;
    SegmentLease Bytes;
};

} // namespace

class LogicFrameManager::SendQueue : public ConsumerQueue<QueuedCommand> {
public:
    // Keeps a reference to `network`, which must outlive the queue.
    explicit SendQueue(Network::NetClientServiceManager& network)
        : ConsumerQueue([&network](QueuedCommand& command) {
              const AddFrameSyncCommandMsg message{{command.Id, *command.Bytes}};
              network.Send(message, true);
          }) {}
};

LogicFrameManager::LogicFrameManager() = default;
LogicFrameManager::~LogicFrameManager() = default;

void LogicFrameManager::StartUpdate(AppClient::IApp& app) {
    // An event that threw keeps the changes made in it for its next raise, which would add the
    // callbacks of that battle's entities, or drop those of the entities that take their places.
    for (ListenerBase* frameEvent :
         {&OnStartUpdate, &OnStopUpdate, &OnBeforeFirstUpdate, &OnAfterFirstUpdate, &OnBeforeUpdate,
          &OnUpdate, &OnAfterUpdate, &OnEnterRestore, &OnLeaveRestore}) {
        frameEvent->ForgetWaitingChanges();
    }
    // Lets the new battle raise the two first-frame events again.
    _hasFirst = false;
    Pause = false;
    _frameId = 0;
    _time = 0.0f;
    _appUpdates = app.OnUpdate.Subscribe(Bind<&LogicFrameManager::AppUpdate>(this));
    OnStartUpdate.Invoke(*this);
}

void LogicFrameManager::StopUpdate() {
    // The simulator's loop tests this subscription, so a stop from within a frame ends the loop
    // after that frame.
    _appUpdates.Reset();
    DelayDestroyQueue::Of<Actor>().ApplyAll();
    OnStopUpdate.Invoke(*this);
}

void LogicFrameManager::AppUpdate(AppClient::IApp& /*app*/) {
    const FightCoreHelper& context = FightCoreHelper::Instance();
    if (context.IsSimulator) {
        // A frame may pause or stop the battle.
        for (int i = 0; i < context.FrameCountPerUpdate && !Pause && _appUpdates; ++i) {
            RunNextFrame();
        }
        return;
    }
    // Paused time is not added to `_time`, so no frames are owed for it afterwards.
    if (Pause) {
        return;
    }
    // One frame at most: after a long update the battle runs behind, and catches up gradually.
    _time += Engine::GetDeltaTime();
    // The remainder is kept: with 33 ms frames, an update that brings `_time` to 50 ms runs one
    // frame and leaves 17 ms for the next.
    if (_time >= LogicTime::IntervalSeconds) {
        _time -= LogicTime::IntervalSeconds;
        RunNextFrame();
    }
}

void LogicFrameManager::RunNextFrame() {
    // The frame's entry, not its work items, which the batch's threads run.
    if (std::this_thread::get_id() != _thread) [[unlikely]] {
        RefuseThread();
    }
    const Stopwatch stopwatch = Stopwatch::StartNew();
    const ObjectPool::ReuseHold hold;
    ++_frameId;
    // `EnterRestore` sets the counter back to 0 but leaves `_hasFirst` alone, so a replayed frame
    // 1 does not raise the first-frame events a second time.
    if (_frameId == 1 && !_hasFirst) {
        OnBeforeFirstUpdate.Invoke(*this);
    }
    OnBeforeUpdate.Invoke(*this);
    AdvanceLogic();
    OnUpdate.Invoke(*this);
    LogicWorkManager::Instance().Update();
    OnAfterUpdate.Invoke(*this);
    if (_frameId == 1 && !_hasFirst) {
        // Set before the event, so a listener that throws does not make a replay raise it again.
        _hasFirst = true;
        OnAfterFirstUpdate.Invoke(*this);
    }
    LogicTime::SetLastFrameTiming(stopwatch.GetElapsedMilliseconds());
}

void LogicFrameManager::RefuseThread() {
    throw InvalidOperationException(
        Format("A logic frame was run on another thread than the one that made the fight "
               "controller. {0}",
               SingleFightController::Rule));
}

void LogicFrameManager::AdvanceLogic() {
    // The clock moves first, so that timers and coroutines run at the new frame's time.
    // Destructions come last and can include actors that those two have just queued; 120 waiting
    // actors take three frames, of 50, 50 and 20.
    LogicTime::AddInterval();
    LogicTimerManager::Instance().Update();
    LogicCoroutineManager::Instance().RunOnce();
    DelayDestroyQueue::Of<Actor>().Apply(MaxDelayDestroyCountPerFrame);
}

void LogicFrameManager::Start() {
    _sendQueue = std::make_unique<SendQueue>(Network::NetClientServiceManager::Instance());
}

void LogicFrameManager::Stop() {
    _sendQueue.reset();
    _handlers.clear();
}

bool LogicFrameManager::SendCommand(const ValueType& type, const void* command) {
    if (!_sendQueue) {
        return false;
    }
    const std::uint16_t id = CommandManager::Instance().GetIdByType(*type.Id);
    // Serialized here, on the caller's thread, so the command object need not outlive the call.
    return _sendQueue->Post({id, SegmentLease(CommandSerializer::Serialize(type, command))});
}

void LogicFrameManager::RegisterHandler(const std::type_info& type, PackageHandler handler) {
    // An empty `std::function` would throw when `HandOver` calls it.
    if (!handler) {
        return;
    }
    const TypeInfo* registered = TypeRegistry::Instance().Find(type);
    if (!registered || !registered->FindAttribute<CommandAttribute>()) {
        Logger::Instance().LogError("The command class {0} has not Command attribute.",
                                    SimpleNameOf(type));
    } else if (!_handlers.try_emplace(type, std::move(handler)).second) {
        Logger::Instance().LogError("The command class {0} was registered already.",
                                    SimpleNameOf(type));
    }
}

void LogicFrameManager::HandOver(const FrameSyncPackage& package) {
    const TypeInfo* type = CommandManager::Instance().GetTypeById(package.Command.Id);
    const auto found = type ? _handlers.find(type->GetId()) : _handlers.end();
    // A package with an unknown id, or with a command that has no handler, is skipped silently.
    if (found == _handlers.end()) {
        return;
    }
    // A copy, since a handler may unregister itself.
    const PackageHandler handler = found->second;
    // The frame's own hold ended when `RunNextFrame` returned, so the handler gets another.
    const ObjectPool::ReuseHold hold;
    handler(package);
}

void LogicFrameManager::AddCurrentFrame(std::uint32_t frameId,
                                        std::span<const FrameSyncPackage> packages) {
    // After frame 7 only 8 is accepted; a repeated 7 or an early 9 is dropped along with its
    // packages.
    if (frameId != _frameId + 1) {
        return;
    }
    RunNextFrame();
    for (const FrameSyncPackage& package : packages) {
        HandOver(package);
    }
}

void LogicFrameManager::EnterRestore() {
    if (_isRestoring) {
        return;
    }
    _frameId = 0;
    _isRestoring = true;
    OnEnterRestore.Invoke(*this);
}

void LogicFrameManager::Restore(std::uint32_t frameId, std::span<const FrameSyncPackage> packages) {
    auto next = packages.begin();
    while (_frameId < frameId) {
        RunNextFrame();
        // `next` keeps its place between frames. With packages stamped 1, 1 and 3, frame 1 is
        // followed by two, frame 2 by none and frame 3 by the last.
        for (; next != packages.end() && next->FrameId == _frameId; ++next) {
            HandOver(*next);
        }
    }
}

void LogicFrameManager::LeaveRestore() {
    // The flag is cleared before the listeners run, and a call outside a restore raises nothing.
    if (std::exchange(_isRestoring, false)) {
        OnLeaveRestore.Invoke(*this);
    }
}

} // namespace Wallkeep::AppCore
