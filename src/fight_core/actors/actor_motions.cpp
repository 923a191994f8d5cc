/*
 * Moves a walking actor along its path, one logic step at a time. A motion is rented from the pool
 * by the factory, aimed by `Renavigate` and stepped by `Update`. Aiming does not set `Started`;
 * the caller does that, and until then `Update` only lets the actor drift with the ground.
 */
#include "fight_core/actors/actor_motions.h"

#include "base/numerics.h"
#include "common/pools/object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"

namespace Wallkeep::AppCore {

// Resets only the actor and the flag. The direction and distances keep their old values, so
// `Renavigate` has to run before `Started` is set.
void ActorMotion::DoInit(Actor& actor) {
    _actor = &actor;
    Started = false;
}

void ActorMotion::Destroy() {
    ObjectPool::Instance().Return(this);
}

void ActorMotion::DoDestroy() {
    _actor = nullptr;
}

Node& ActorMotion::GetNode() const {
    return _actor->GetNode();
}

const ActorDefine& ActorMotion::GetDefine() const {
    return _actor->GetDefine();
}

void ActorMotion::Renavigate(Vector3 destination) {
    const Vector3 start = GetNode().GetPosition();
    _direction = (destination - start).Normalized();
    _accSpeedDelta = 0.0f;
    Aim(start, destination);
    _actor->LookAt(destination);
}

void ActorMotion::Update() {
    if (!Started) {
        DriftWithPlot();
        return;
    }
    // The actor's copies of the rates: its attribute set would be two more lines to fetch.
    _accSpeedDelta += _actor->_life.WalkAccRate * LogicTime::IntervalSeconds;
    // The gain is added before the step: at a rate of 2, an acceleration of 1 and an interval of
    // 0.1, the first two steps go at 2.1 and 2.2.
    Walk(_actor->_life.WalkRate + _accSpeedDelta);
}

void ActorMotion::DriftWithPlot() {
    if (!_actor->IsFollowPlot()) {
        return;
    }
    const Actor* const plotActor = Actor::GetFightController().GetPlotActor();
    const float rate = plotActor ? plotActor->GetCharacters().GetWalkRate() : 0.0f;
    // Without a plot actor the rate is 0, and the node is left untouched.
    if (rate > 0.0f) {
        Node& node = GetNode();
        node.SetPosition(node.GetPosition() + Vector3::Back * rate * LogicTime::IntervalSeconds,
                         rate);
    }
}

void LineActorMotion::Aim(Vector3 start, Vector3 destination) {
    _destination = destination;
    _distance = Vector3::Distance(start, destination);
}

void LineActorMotion::Walk(float rate) {
    Node& node = GetNode();
    const float step = rate * LogicTime::IntervalSeconds;
    _distance -= step;
    // With 0.3 left and a step of 0.5 the actor is put on the destination, not 0.2 beyond it.
    if (_distance <= 0.0f) {
        node.SetPosition(_destination);
        Started = false;
    } else {
        node.SetPosition(node.GetPosition() + GetDirection() * step, rate);
    }
}

void SinActorMotion::Aim(Vector3 start, Vector3 destination) {
    _totalDistance = Vector3::Distance(start, destination);
    _movedDistance = 0.0f;
    _startX = start.X;
}

void SinActorMotion::Walk(float rate) {
    const float step = rate * LogicTime::IntervalSeconds;
    _movedDistance += step;
    // The clamp fixes the phase, and with it the final x, at the end of the path.
    if (_movedDistance > _totalDistance) {
        _movedDistance = _totalDistance;
        Started = false;
    }

    // Without a wave length the quotient would put the actor at x = NaN for good.
    const ActorDefine& define = GetDefine();
    const float phase = define.WaveLength != 0.0f ? _movedDistance / define.WaveLength : 0.0f;
    Vector3 position = GetNode().GetPosition() + GetDirection() * step;
    // X is replaced, not added to, so the sideways part of the direction has no effect. With an
    // amplitude of 2 and a wave length of 1, the actor is about 2 off its starting x after 1.57
    // units.
    position.X = _startX + define.Amplitude * Sin(phase);
    GetNode().SetPosition(position, rate);
}

ActorMotion* ActorMotionFactory::Create(Actor& actor) {
    switch (actor.GetDefine().MotionMode) {
        case ActorMotionMode::Line:
            return ObjectPool::Instance().Rent<LineActorMotion>(actor);
        case ActorMotionMode::Sin:
            return ObjectPool::Instance().Rent<SinActorMotion>(actor);
    }
    return nullptr;
}

} // namespace Wallkeep::AppCore
