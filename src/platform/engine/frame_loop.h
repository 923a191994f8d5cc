#pragma once

#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/process_state.h"
#include "base/unique_action.h"
#include "platform/engine/object.h"

namespace Wallkeep::Engine {

/// Which of the engine's two clocks a wait follows.
enum class Clock {
    /// Runs at the time scale.
    Game,
    Real,
};

/// Names a timed call. The default value names none.
enum class CallId : std::uint64_t {};

/// The engine's main loop and its clocks. The host, or a test, calls `Step` once for each frame;
/// no time passes in between. Main thread only. A callback's failure is logged, and the frame goes
/// on.
class FrameLoop {
public:
    static FrameLoop& Instance() { return ProcessWide<FrameLoop>::Get(); }

    ~FrameLoop();

    /// Runs one frame, `seconds` of real time after the last: new components' `DoStart`,
    /// `OnBeforeUpdate`, every `DoUpdate`, `OnUpdate`, the calls and waits that are due, every
    /// `DoLateUpdate`, and the end-of-frame actions. Then what was destroyed is freed. Does nothing
    /// after a quit.
    void Step(float seconds);

    /// The number of frames begun.
    std::int64_t GetFrameCount() const { return _frameCount; }
    /// This frame's length in seconds.
    float GetDeltaTime(Clock clock = Clock::Game) const {
        return clock == Clock::Game ? _deltaTime : _realDeltaTime;
    }
    /// Seconds since the engine started.
    double GetTime(Clock clock = Clock::Game) const {
        return clock == Clock::Game ? _time : _realTime;
    }

    float GetTimeScale() const { return _timeScale; }
    /// Applies from the next frame on. It must be finite and not negative.
    void SetTimeScale(float scale);

    /// Runs `action` in the first later frame by which `seconds` have passed; calls due in one
    /// frame run in the order they were asked for. With an `owner`, it is dropped when that is
    /// destroyed.
    CallId CallAfter(float seconds, UniqueAction action, Object* owner = nullptr,
                     Clock clock = Clock::Game);
    /// Does nothing for a call that has run or was cancelled.
    void Cancel(CallId id);
    /// Runs `action` when this frame ends; asked outside a frame or by another such action, when
    /// the next one does.
    void CallAtEndOfFrame(UniqueAction action);

    bool HasFocus() const { return _hasFocus; }
    /// On a change, tells the components and raises `OnFocusChanged`.
    void SetFocus(bool focused);

    /// Ends the application when this frame ends, or now outside a frame: tells the components,
    /// raises `OnQuit`, and destroys every scene object.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    Event<> OnBeforeUpdate;
    Event<> OnUpdate;
    Event<bool> OnFocusChanged;
    Event<> OnQuit;

private:
    friend ProcessWide<FrameLoop>;

    struct TimedCall {
        bool IsOrphaned() const { return HasOwner && !Owner; }

        CallId Id{};
        UniqueAction Action;
        Ref<Object> Owner;
        bool HasOwner = false;
        Engine::Clock Clock = Clock::Game;
        double DueAt = 0.0;
        std::int64_t AskedInFrame = 0;
    };

    FrameLoop();

    void AdvanceClocks(float seconds);
    void RunDueCalls();
    void RunEndOfFrameActions();
    void DropSpentCalls();
    void ShutDown();

    std::int64_t _frameCount = 0;
    float _deltaTime = 0.0f;
    float _realDeltaTime = 0.0f;
    double _time = 0.0;
    double _realTime = 0.0;
    float _timeScale = 1.0f;
    bool _isInFrame = false;
    bool _hasFocus = true;
    bool _wantsToQuit = false;
    bool _hasQuit = false;
    std::uint64_t _callCount = 0;
    std::vector<TimedCall> _timedCalls;
    std::vector<UniqueAction> _endOfFrameActions;
};

/// This frame's length in seconds of game time.
inline float GetDeltaTime() {
    return FrameLoop::Instance().GetDeltaTime();
}

} // namespace Wallkeep::Engine
