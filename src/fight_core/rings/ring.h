#pragma once

#include <string_view>
#include <vector>

#include "base/event.h"
#include "common/containers/logic_set.h"
#include "common/pools/handle.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/rings/ring_define.h"

namespace Wallkeep::AppCore {

class RingMontion;
struct DamageResult;

/// `ZoomIn` grows the radius, and `ZoomOut` shrinks it.
enum class RingState { ZoomIn, ZoomOut, Finish };

/// A disc around a fixed point that grows and shrinks by turns. In each pass its skill attacks
/// every target in the disc once. It ends with its last pass, or with its owner's life.
class Ring final : public GameEntity<Ring, RingDefine> {
public:
    // Handlers stay attached in the pool, so subscribers leave on `OnDestroy` at the latest.
    Event<Ring&> OnStateChanged;
    /// With the old radius and the new one.
    Event<Ring&, float, float> OnRadiusChanged;
    /// Before the attack.
    Event<Ring&, Actor&> OnHit;

    /// For `Actor::AddRing`, which also lists the ring. Null for an unknown define or class.
    static Ring* Create(std::string_view defineName, Transform* parent, Actor& actor, Skill& skill,
                        Vector3 centerPos);
    void DoInit(const RingDefine& define, Transform* parent, Actor& actor, Skill& skill,
                Vector3 centerPos);

    /// Throws `NullReferenceException` once the ring is destroyed.
    Actor& GetActor() const { return Require(_actor, "The ring's actor"); }
    /// Null once the skill is destroyed. The ring then runs on and hits nothing.
    Skill* GetSkill() const { return _skill.Get(); }

    RingState GetState() const { return _state; }
    void SetState(RingState state);
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

private:
    void DoDestroy() override;

    void ShowEffect();
    void LogicFrameUpdate(LogicFrameManager& frames);
    void RunPass(RingMontion& motion, RingState nextState);
    bool NextTimes();
    void CheckHit();
    bool IsStillInReach(const Actor& target) const;
    void Hit(Actor& target);
    void ForgetTarget(Actor& target);
    void ClearTargets();

    void ActorDied(Actor& actor, Actor& attacker);
    void ActorWalk(Actor& actor);
    void ActorDamagedBy(Actor& actor, Actor& attacker, const DamageResult& result);

    Actor* _actor = nullptr;
    Handle<Skill> _skill;
    RingState _state = RingState::Finish;
    float _radius = 0.0f;
    /// The passes that are over.
    int _times = 0;
    Vector3 _centerPos;
    RingMontion* _zoomInMontion = nullptr;
    RingMontion* _zoomOutMontion = nullptr;
    /// Those who have been hit in this pass.
    LogicSet<Actor*> _targets;
    /// What this frame's search found; a member for the sake of its capacity.
    std::vector<Actor*> _candidates;
    Ref<SceneObject> _effect;
};

} // namespace Wallkeep::AppCore
