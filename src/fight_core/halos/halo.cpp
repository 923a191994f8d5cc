/*
 * Links an actor's halo to a zone range and gives buffs to the targets that the range reports.
 * Entering checks the target, adds the buffs and only then calls the subclass hook; leaving takes
 * the buffs back first. The dictionary of given buffs also tells whether an actor is still being
 * served, which matters because adding or ending a buff can make actors leave or end the halo
 * itself. The duration timer and the owner's death both end in `Destroy`.
 */
#include "fight_core/halos/halo.h"

#include <algorithm>

#include "common/defines/define_manager.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/zones/zone.h"
#include "fight_core/zones/zone_range.h"

namespace Wallkeep::AppCore {

Halo* Halo::Create(std::string_view defineName, Transform* parent, Actor& actor) {
    return DefineManager::Instance().CreateEntity<Halo, HaloDefine>(defineName, parent, actor);
}

void Halo::DoInit(const HaloDefine& define, Transform* parent, Actor& actor) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    _zoneRange = actor.GetZone().AddRange(define.Radius, define.UnionType, define.FrameCount);
    _zoneRange->OnEnter += Bind<&Halo::RangeEnter>(this);
    _zoneRange->OnLeave += Bind<&Halo::RangeLeave>(this);
    if (define.Duration > 0.0f) {
        _durationTimer =
            StartLogicTimer("Halo.DurationTimer", IntervalOfPositiveSeconds(define.Duration),
                            Bind<&Halo::Destroy>(this));
    }
    if (define.RemoveOnDead) {
        actor.OnDied += Bind<&Halo::ActorDied>(this);
    }
    if (Transform* root = GetTransform()) {
        root->ResetLocal();
        // The scale is the diameter: a radius of 3 gives a scale of 6.
        root->SetLocalScale(Vector3::One * (2.0f * define.Radius));
    }
}

void Halo::DoDestroy() {
    GetActor().OnDied -= Bind<&Halo::ActorDied>(this);
    _durationTimer.Reset();
    // The first key is fetched anew each time, because taking buffs back removes entries and would
    // upset an iterator.
    while (!_actorBuffs.IsEmpty()) {
        TakeBuffsBack(**_actorBuffs.GetKeys().begin());
    }
    if (ZoneRange* range = _zoneRange.Get()) {
        range->LeaveAll();
        // That drops our handlers too.
        range->Destroy();
    }
    // This needs the owner, so `_actor` is cleared only afterwards; `GetActor` throws on null.
    GetActor().RemoveHalo(*this);
    _actor = nullptr;
    GameEntity::DoDestroy();
}

float Halo::GetRadius() const {
    return _zoneRange->GetRadius();
}

void Halo::SetRadius(float radius) {
    _zoneRange->SetRadius(radius);
}

void Halo::ActorDied(Actor& actor, Actor& /*attacker*/) {
    if (&actor == _actor) {
        Destroy();
    }
}

void Halo::RangeEnter(ZoneRange& /*range*/, Actor& actor) {
    const HaloDefine& define = GetDefine();
    if (GetFightController().CheckTarget(_actor, &actor, define.UnionType, define.TargetType) &&
        GiveBuffs(actor)) {
        DoEnter(actor);
    }
}

void Halo::RangeLeave(ZoneRange& /*range*/, Actor& actor) {
    TakeBuffsBack(actor);
    // Ending a buff may have destroyed the halo, and the hook must not run then.
    if (!IsDestroyed()) {
        DoLeave(actor);
    }
}

/// False when a buff has made the actor leave, by killing it or by ending the halo.
bool Halo::GiveBuffs(Actor& actor) {
    // The entry is made before the first buff, so that its absence in the loop can only mean that
    // the actor has left.
    _actorBuffs.GetOrAdd(&actor);
    for (const std::string& name : GetDefine().Buffs) {
        Buff* buff = actor.AddBuff(name, _actor);
        // Looked up again after each `AddBuff`, which may have removed the entry. A buff that came
        // too late to be recorded is destroyed here, as nobody else would take it back.
        GivenBuffs* given = _actorBuffs.TryGetValue(&actor);
        if (!given) {
            if (buff) {
                buff->Destroy();
            }
            return false;
        }
        if (buff) {
            given->push_back(buff);
        }
    }
    return true;
}

void Halo::TakeBuffsBack(Actor& actor) {
    // The entry is taken out before its buffs end, so a nested call for the same actor finds
    // nothing to do.
    if (const std::optional<GivenBuffs> given = _actorBuffs.Take(&actor)) {
        for (const Handle<Buff>& buff : *given) {
            if (buff) {
                buff->Destroy();
            }
        }
    }
}

void KillHalo::DoEnter(Actor& actor) {
    actor.Kill(GetActor(), {.Halo = this});
}

} // namespace Wallkeep::AppCore
