/*
 * Runs the knock-up, the knock-back and the pull through one cycle of start, steps and stop.
 * SetStarted prepares the run and makes the first step; later ones come from Update. A run ends
 * when its time is up, when the move reaches its goal, or by a Stop from outside, and each way
 * passes through DoStop once.
 */
#include "fight_core/actors/displacement_controllers.h"

#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/grids/rect_extensions.h"

namespace Wallkeep::AppCore {

void DisplacementController::SetStarted(bool started) {
    // Started on a destroyed actor, it would run on in the object's next life.
    if (_started == started || (started && _actor.IsDestroyed())) {
        return;
    }
    // Set before the hooks, so a Stop from a start handler takes effect and the Update below then
    // does nothing.
    _started = started;
    _actor.DisplacementChanged();
    if (!started) {
        DoStop();
        return;
    }
    if (Time <= 0.0f) {
        Time = DefaultTime;
    }
    _elapsedTime = 0.0f;
    DoStart();
    Update();
}

void DisplacementController::Restart() {
    Stop();
    Start();
}

void DisplacementController::Step() {
    DoMove();
    // The move may have stopped the run itself, and then no time is counted. With Time at 0.5 and
    // an interval of 0.125, the fourth step ends it.
    if (_started) {
        _elapsedTime += LogicTime::IntervalSeconds;
        if (Time <= _elapsedTime) {
            Stop();
        }
    }
}

void JackupController::DoStart() {
    if (Height <= 0.0f) {
        Height = DefaultHeight;
    }
    const Vector3 position = GetActor().GetNode().GetPosition();
    // The height is covered in half the time: with the defaults, 10 in 0.25 seconds gives a speed
    // of 40.
    _speed = Height / (Time * 0.5f);
    _source = {position.X, 0.0f, position.Z};
    // Measured from the present height, while the landing is at 0. From a height of 5 the actor
    // rises 10 but must fall 15, so the time runs out first and DoStop sets it down.
    _topHeight = position.Y + Height;
    _isRising = true;
    _isArrived = false;
    OnStartJackup(*this);
}

void JackupController::DoStop() {
    if (!_isArrived && !GetActor().IsDestroyed()) {
        GetActor().GetNode().SetPosition(_source);
    }
    OnStopJackup(*this);
}

void JackupController::DoMove() {
    Node& node = GetActor().GetNode();
    const Vector3 position = node.GetPosition();
    const Vector3 direction = _isRising ? Vector3::Up : Vector3::Down;
    const Vector3 goal{position.X, _isRising ? _topHeight : 0.0f, position.Z};
    // While falling, the landing point follows sideways moves; during the rise it is still the
    // start position.
    if (!_isRising) {
        _source = goal;
    }

    float step = _speed * LogicTime::IntervalSeconds;
    if (const float remaining = Vector3::Distance(position, goal); remaining < step) {
        step = remaining;
        if (_isRising) {
            _isRising = false;
        } else {
            // Marked before Stop, so DoStop leaves the position alone and the last step below
            // completes the landing.
            _isArrived = true;
            Stop();
        }
    }
    node.SetPosition(position + direction * step, _speed);
}

void SlideController::DoStart() {
    if (Distance <= 0.0f) {
        Distance = DefaultDistance;
    }
    _speed = Distance / Time;
    _coveredDistance = 0.0f;
}

void SlideController::DoMove() {
    float step = _speed * LogicTime::IntervalSeconds;
    // Counts the intended step, so a slide held up by the border still ends.
    _coveredDistance += step;
    if (Distance <= _coveredDistance) {
        // Cuts off the overshoot: with Distance 10 and 9.5 covered, a step of 1 becomes 0.5.
        step -= _coveredDistance - Distance;
        Stop();
    }

    Actor& actor = GetActor();
    const Vector3 unclamped = actor.GetNode().GetPosition() + Direction * step;
    const Rect& border = Actor::GetFightController().HitBorder;
    actor.GetNode().SetPosition(RectExtensions::ClampPoint(border, unclamped, actor.GetRadius()),
                                _speed);
}

void FallbackController::DoStart() {
    SlideController::DoStart();
    OnStartFallback(*this);
}

void FallbackController::DoStop() {
    OnStopFallback(*this);
    // Comes after the event, so listeners hear of the stop before a dead body is hidden.
    GetActor().DoStopFallback();
}

void PullController::DoStart() {
    SlideController::DoStart();
    OnStartPull(*this);
}

void PullController::DoStop() {
    OnStopPull(*this);
}

} // namespace Wallkeep::AppCore
