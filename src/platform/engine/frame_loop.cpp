/*
 * Drives the engine frame by frame and keeps the timed calls and end-of-frame actions. Step moves
 * the clocks first, so callbacks see the new frame's number and time, then runs the phases in a
 * fixed order and cleans up last. Callbacks may add calls, cancel them or quit at any point, so
 * the lists are never erased from while they are being run.
 */
#include "platform/engine/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/exception.h"
#include "base/task.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace Wallkeep::Engine {

namespace {

void CheckFiniteAndNotNegative(float value, const char* what) {
    // The finite test also catches NaN, which would pass the comparison with zero.
    if (!std::isfinite(value) || value < 0.0f) {
        throw ArgumentOutOfRangeException(std::string(what) + " must be finite and not negative.");
    }
}

} // namespace

FrameLoop::FrameLoop() {
    // Waiting routines point at components, so the world has to outlive the loop.
    World::Instance();
    SetForgottenFailureHandler(&Log::Exception);
}

FrameLoop::~FrameLoop() {
    // Unwinding a waiting routine may call back into the loop.
    while (!_timedCalls.empty() || !_endOfFrameActions.empty()) {
        // The lists are moved into locals, so whatever their destructors ask for lands in the
        // emptied members and is picked up by the next round.
        const auto calls = std::exchange(_timedCalls, {});
        const auto actions = std::exchange(_endOfFrameActions, {});
    }
}

void FrameLoop::Step(float seconds) {
    CheckFiniteAndNotNegative(seconds, "A frame's length");
    if (_hasQuit) {
        return;
    }
    if (_isInFrame) {
        throw InvalidOperationException("An engine frame cannot run inside another.");
    }
    World& world = World::Instance();
    _isInFrame = true;
    AdvanceClocks(seconds);
    world.StartComponents();
    Log::Guard(OnBeforeUpdate);
    world.UpdateComponents();
    Log::Guard(OnUpdate);
    RunDueCalls();
    world.LateUpdateComponents();
    RunEndOfFrameActions();
    if (_wantsToQuit) {
        ShutDown();
    }
    // Follows the shutdown, so calls whose owners died in it are dropped in this same frame.
    DropSpentCalls();
    world.FreeDestroyed();
    _isInFrame = false;
}

void FrameLoop::SetTimeScale(float scale) {
    CheckFiniteAndNotNegative(scale, "The time scale");
    _timeScale = scale;
}

CallId FrameLoop::CallAfter(float seconds, UniqueAction action, Object* owner, Clock clock) {
    // Ids start at 1, which leaves 0 for "no call", and they rise with each entry, which the
    // binary search in Cancel depends on.
    const CallId id{++_callCount};
    _timedCalls.push_back({.Id = id,
                           .Action = std::move(action),
                           .Owner = owner,
                           .HasOwner = owner != nullptr,
                           .Clock = clock,
                           .DueAt = GetTime(clock) + seconds,
                           .AskedInFrame = _frameCount});
    return id;
}

void FrameLoop::Cancel(CallId id) {
    // The calls stay in the order of their ids.
    const auto call = std::ranges::lower_bound(_timedCalls, id, {}, &TimedCall::Id);
    if (call != _timedCalls.end() && call->Id == id) {
        // The entry stays, without its action, until DropSpentCalls; erasing it here would shift
        // the entries under RunDueCalls.
        const UniqueAction dropped = std::move(call->Action);
    }
}

void FrameLoop::CallAtEndOfFrame(UniqueAction action) {
    _endOfFrameActions.push_back(std::move(action));
}

void FrameLoop::SetFocus(bool focused) {
    if (std::exchange(_hasFocus, focused) != focused) {
        World::Instance().AnnounceFocus(focused);
        Log::Guard([&] { OnFocusChanged(focused); });
    }
}

void FrameLoop::Quit() {
    // Within a frame this just leaves the flag for Step to find. A repeated call does nothing.
    if (!std::exchange(_wantsToQuit, true) && !_isInFrame) {
        ShutDown();
    }
}

void FrameLoop::AdvanceClocks(float seconds) {
    ++_frameCount;
    _realDeltaTime = seconds;
    // With a time scale of 0.5, a step of 0.5 seconds adds 0.25 to game time and 0.5 to real time.
    _deltaTime = seconds * _timeScale;
    _realTime += _realDeltaTime;
    _time += _deltaTime;
}

void FrameLoop::RunDueCalls() {
    // By index: an action may ask for further calls.
    for (std::size_t i = 0; i < _timedCalls.size(); ++i) {
        TimedCall& call = _timedCalls[i];
        // The frame test holds back calls that were asked for in this frame. Without it, an action
        // that asks for itself again after 0 seconds would keep this loop going forever.
        const bool isDue = call.AskedInFrame < _frameCount && call.DueAt <= GetTime(call.Clock);
        if (isDue && call.Action && !call.IsOrphaned()) {
            // Moved out before it runs, because the action may grow the list and leave `call`
            // dangling. It also marks the entry as spent.
            UniqueAction action = std::move(call.Action);
            Log::Guard(action);
        }
    }
}

void FrameLoop::RunEndOfFrameActions() {
    // The exchange leaves an empty list behind, so actions added by these ones wait for the next
    // frame.
    for (UniqueAction& action : std::exchange(_endOfFrameActions, {})) {
        Log::Guard(action);
    }
}

void FrameLoop::DropSpentCalls() {
    // Dropping an action unwinds its routine, which may ask for calls, so the list is compacted
    // last.
    for (std::size_t i = 0; i < _timedCalls.size(); ++i) {
        if (_timedCalls[i].IsOrphaned()) {
            const UniqueAction dropped = std::move(_timedCalls[i].Action);
        }
    }
    std::erase_if(_timedCalls, [](const TimedCall& call) { return !call.Action; });
}

void FrameLoop::ShutDown() {
    // Set first, so that a Step from one of the callbacks below returns at once.
    _hasQuit = true;
    World::Instance().AnnounceQuit();
    Log::Guard(OnQuit);
    // Comes last, so the quit callbacks still find the scene objects.
    World::Instance().DestroyAll();
}

} // namespace Wallkeep::Engine
