#pragma once

#include "base/event.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// Moves an actor against its will, a step in each logic frame and the first one at the start.
class DisplacementController {
public:
    static constexpr float DefaultTime = 0.5f;

    /// The longest it runs, in seconds. A start replaces 0 or less by the default.
    float Time = DefaultTime;

    DisplacementController(const DisplacementController&) = delete;
    DisplacementController& operator=(const DisplacementController&) = delete;

    bool IsStarted() const { return _started; }
    /// Setting the present value does nothing.
    void SetStarted(bool started);
    void Start() { SetStarted(true); }
    void Stop() { SetStarted(false); }
    void Restart();

    void Update() {
        if (_started) {
            Step();
        }
    }

protected:
    explicit DisplacementController(Actor& actor) : _actor(actor) {}
    ~DisplacementController() = default;

    Actor& GetActor() const { return _actor; }

private:
    virtual void DoStart() = 0;
    virtual void DoStop() = 0;
    virtual void DoMove() = 0;

    void Step();

    bool _started = false;
    float _elapsedTime = 0.0f;
    Actor& _actor;
};

/// The knock-up: half the time up, then down to height 0. Cut short, it puts the actor there.
class JackupController final : public DisplacementController {
public:
    static constexpr float DefaultHeight = 10.0f;

    /// A start replaces 0 or less by the default.
    float Height = DefaultHeight;

    Event<JackupController&> OnStartJackup;
    Event<JackupController&> OnStopJackup;

    explicit JackupController(Actor& actor) : DisplacementController(actor) {}

private:
    void DoStart() override;
    void DoStop() override;
    void DoMove() override;

    float _speed = 0.0f;
    float _topHeight = 0.0f;
    /// Where the actor lands.
    Vector3 _source;
    bool _isRising = false;
    bool _isArrived = false;
};

/// Slides the actor in a straight line, inside the fight's hit border. When the distance ends the
/// slide, the stop is announced before the last, shortened move.
class SlideController : public DisplacementController {
public:
    static constexpr float DefaultDistance = 10.0f;

    /// A start replaces 0 or less by the default.
    float Distance = DefaultDistance;
    Vector3 Direction = Vector3::Back;

protected:
    using DisplacementController::DisplacementController;
    ~SlideController() = default;

    void DoStart() override;

private:
    void DoMove() final;

    float _speed = 0.0f;
    float _coveredDistance = 0.0f;
};

/// The knock-back.
class FallbackController final : public SlideController {
public:
    Event<FallbackController&> OnStartFallback;
    Event<FallbackController&> OnStopFallback;

    explicit FallbackController(Actor& actor) : SlideController(actor) {}

private:
    void DoStart() override;
    void DoStop() override;
};

class PullController final : public SlideController {
public:
    Event<PullController&> OnStartPull;
    Event<PullController&> OnStopPull;

    explicit PullController(Actor& actor) : SlideController(actor) {}

private:
    void DoStart() override;
    void DoStop() override;
};

} // namespace Wallkeep::AppCore
