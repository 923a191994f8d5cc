/*
 * Carries a buff from a trigger to the cast of one of its skills. Both `Fire` overloads first pass
 * the gates in `PrepFire`, then wrap their aim in a callable that `CastAfterFireDelay` runs at
 * once or posts for later. `InternalFire` selects the skill only when the cast runs, and the last
 * result decides whether the next cast moves on to another skill.
 */
#include <memory>

#include "base/numerics.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/controllers/fight_code.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

void Buff::Fire(Actor* target) {
    if (!PrepFire()) {
        return;
    }
    if (!target) {
        CastAfterFireDelay([this](Skill& skill) { return CastWithoutTarget(skill); });
        return;
    }

    FireTarget aim{target, target->GetNode().GetPosition()};
    if (GetDefine().FireDelay > 0.0f && aim.Life) {
        // The cast may find the target gone, and then needs to know where it ended.
        auto shared = std::make_shared<FireTarget>(std::move(aim));
        // The handler refers to the aim without sharing its ownership; a copy of `shared` would
        // let the aim's own subscription keep it alive.
        shared->Watch = target->OnDestroy.Subscribe([&aim = *shared](Actor& gone) {
            aim.LastPosition = gone.GetNode().GetPosition();
            aim.Watch.Reset();
        });
        CastAfterFireDelay([this, shared](Skill& skill) { return CastAt(skill, *shared); });
    } else {
        CastAfterFireDelay(
            [this, aim = std::move(aim)](Skill& skill) { return CastAt(skill, aim); });
    }
}

void Buff::Fire(Vector3 pos, Actor* excludeTarget) {
    if (PrepFire()) {
        // A handle, so an actor that is destroyed during the delay becomes null and the cast goes
        // ahead with nobody excluded.
        CastAfterFireDelay([pos, excluded = Handle<Actor>(excludeTarget)](Skill& skill) {
            return skill.Fire(pos, excluded.Get());
        });
    }
}

/// The gates count when the trigger happens, not when a delayed cast runs.
bool Buff::PrepFire() {
    const BuffDefine& define = GetDefine();
    // With a limit of 2 the third cast is refused. A negative limit refuses the first, since 0 is
    // already above it.
    if (_skills.IsEmpty() || (define.MaxFireTimes != 0 && _fireTimes >= define.MaxFireTimes)) {
        return false;
    }
    if (define.FireAccCount > 0) {
        if (_fireAccTimer) {
            _fireAccTimer->Restart();
        }
        // With a `FireAccCount` of 3, triggers one to three stop here and the fourth goes on. The
        // count restarts before the draw, so a fourth that loses the draw leaves the next chance
        // to the eighth.
        if (++_fireAccCount <= define.FireAccCount) {
            return false;
        }
        _fireAccCount = 0;
    }
    if (!RollChance(define.FireRate)) {
        return false;
    }
    // Lost draws do not use up the limit, but a cast that fails later does.
    if (define.MaxFireTimes > 0) {
        ++_fireTimes;
    }
    if (define.StandBeforeFire && HasActor()) {
        GetActor().Stand();
    }
    // Tested after `Stand`, because events can end the buff or its carrier.
    return HasActor();
}

/// A delay below 1 ms loses the cast.
template <class Cast>
void Buff::CastAfterFireDelay(Cast cast) {
    const float delay = GetDefine().FireDelay;
    if (delay <= 0.0f) {
        InternalFire(cast);
        return;
    }
    // The posted call holds a plain `this`, so its item is kept by a member of the buff.
    _delayItemOwner.Add(LogicLooper::Instance().DelayPost(
        [this, cast = std::move(cast)] { InternalFire(cast); }, SecondsToMilliseconds(delay)));
}

void Buff::InternalFire(FunctionRef<int(Skill&)> cast) {
    // After a failed cast the same skill is tried again, unless `IgnoreFireResult` is set.
    if (GetDefine().IgnoreFireResult || _lastFireSuccess) {
        _skills.SelectNextSkill(GetDefine().SkillSelectMode, GetActor());
    }
    // An empty slot casts nothing, and does not hold up the skills behind it.
    if (Skill* skill = _skills.GetSelectedSkill()) {
        // The cast can destroy this buff, so the result is stored only if the handle still finds
        // it.
        const Handle<Buff> life(this);
        const int result = cast(*skill);
        if (life) {
            _lastFireSuccess = result == FightCode::Success;
        }
    }
}

int Buff::CastAt(Skill& skill, const FireTarget& target) const {
    const BuffDefine& define = GetDefine();
    Actor* actor = target.Life.Get();
    // The one form that can use the place of a lost target. A living target is excluded unless
    // `IsForceRangeFire` includes it.
    if (define.IsSputteringFire) {
        return skill.Fire(actor ? actor->GetNode().GetPosition() : target.LastPosition,
                          define.IsForceRangeFire ? nullptr : actor);
    }
    if (define.IsForceRangeFire) {
        return skill.Fire();
    }
    // Only a cast straight at the target fails for want of it.
    return actor ? skill.Fire(*actor) : FightCode::SkillTargetNotFound;
}

int Buff::CastWithoutTarget(Skill& skill) const {
    if (!GetDefine().IsSputteringFire) {
        return skill.Fire();
    }
    Actor& carrier = GetActor();
    const Actor* nearest = GetFightController().LookFor(
        carrier, carrier.GetNode().GetPosition(), carrier.GetDefine().LookRange,
        skill.GetDefine().UnionType, skill.GetDefine().TargetType);
    // Excludes nobody, so the actor that supplied the centre can be hit too.
    return nearest ? skill.Fire(nearest->GetNode().GetPosition(), nullptr)
                   : FightCode::SkillTargetNotFound;
}

} // namespace Wallkeep::AppCore
