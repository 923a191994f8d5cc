/*
 * Works through the target list that the skill handed over, with attacks, links or darts, and then
 * finishes the fire. Kinds without darts do it all within `DoExecute`; the others go on from dart
 * events or frame updates. `FireFinish` does nothing on a destroyed emitter, which lets the walks
 * end in it without asking.
 */
#include "fight_core/skills/long_fires/target_long_fires.h"

#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/skills/skill_kinds.h"

// The walks below go by index, since the emitter's destruction empties its list.
namespace Wallkeep::AppCore {

void NoneLongFire::DoExecute() {
    AttackAllTargets();
    FireFinish();
}

void ConcurrentLinkLongFire::DoExecute() {
    for (std::size_t i = 0; i < GetTargets().size(); ++i) {
        SkillTarget& target = *GetTargets()[i];
        AddLink(true, target);
        Attack(target);
    }
    FireFinish();
}

void SequenceLinkLongFire::DoExecute() {
    AddLink(true, GetTargets());
    AttackAllTargets();
    FireFinish();
}

void ConcurrentDartLongFire::DoExecute() {
    // Set to the full number before the first shot, so darts that end during the loop cannot bring
    // it to zero early. With 3 targets and one dart that was not made, 2 ends remain to wait for.
    _count = GetTargets().size();
    if (_count == 0) {
        FireFinish();
        return;
    }
    const Vector3 start = GetDartStartPosition();
    for (std::size_t i = 0; i < GetTargets().size(); ++i) {
        if (!AddDart(start, *GetTargets()[i])) {
            // A dart that was not made is not registered and reports no end, so it is counted off
            // here.
            CountDown();
        }
    }
    ClearTargets();
}

void ConcurrentDartLongFire::DoDartDestroy(Dart& /*dart*/) {
    CountDown();
}

void ConcurrentDartLongFire::CountDown() {
    if (--_count == 0) {
        FireFinish();
    }
}

void SequenceDartLongFire::DoExecute() {
    _startPos = GetDartStartPosition();
    ShootNext();
}

void SequenceDartLongFire::DoDartHit(Dart& dart, Actor& target) {
    // The hit is dealt before the next dart leaves.
    LongFire::DoDartHit(dart, target);
    ShootNext();
}

void SequenceDartLongFire::DoDartDestroy(Dart& /*dart*/) {
    // Without a dart, nothing can hit and carry the chain on to the targets that are left.
    if (GetTargets().empty() || !HasLiveDarts()) {
        FireFinish();
    }
}

// With targets A and B, the first dart flies from the owner's start to A, and A's hit point
// becomes the next start. The hit on A sends a dart from there to B, and the hit on B finds the
// list empty and finishes.
void SequenceDartLongFire::ShootNext() {
    if (GetTargets().empty()) {
        FireFinish();
        return;
    }
    AddDart(_startPos, *GetTargets().front());
    // Adding the dart can destroy the emitter, which empties the list.
    if (!GetTargets().empty()) {
        _startPos = GetTargets().front()->GetHitPoint();
        RemoveFirstTarget();
    }
    if (!HasLiveDarts()) {
        FireFinish();
    }
}

void AttractToSelfDartFire::DoInit(LongSkill& skill) {
    LongFire::DoInit(skill);
    _index = 0;
    _start = false;
    // Subscribed for the emitter's whole life, with `_start` holding the updates back until
    // `DoExecute`. `DoDestroy` must remove the handler, or a pooled emitter would still be called.
    LogicFrameManager::Instance().OnUpdate.Add(
        Bind<&AttractToSelfDartFire::LogicFrameUpdate>(this));
}

void AttractToSelfDartFire::DoDestroy() {
    LogicFrameManager::Instance().OnUpdate.Remove(
        Bind<&AttractToSelfDartFire::LogicFrameUpdate>(this));
    _start = false;
    LongFire::DoDestroy();
}

void AttractToSelfDartFire::DoExecute() {
    _start = HasPendingDarts();
    if (!_start) {
        FireFinish();
    }
}

void AttractToSelfDartFire::LogicFrameUpdate(LogicFrameManager& /*frames*/) {
    if (!_start) {
        return;
    }
    // The cap spreads the work: 120 targets take three updates of 50, 50 and 20, and the third one
    // finishes. Destruction empties the list, which ends the loop too.
    for (std::size_t walked = 0; walked < MaxTargetsPerFrame && HasPendingDarts(); ++walked) {
        Attract(*GetTargets()[_index]);
        ++_index;
    }
    if (!HasPendingDarts()) {
        _start = false;
        FireFinish();
    }
}

void AttractToSelfDartFire::Attract(const SkillTarget& target) {
    Actor* const actor = target.GetActor();
    // An actor that already has a dart attached is passed over, so two darts do not pull at it.
    if (!actor || actor->HasAttachedDart()) {
        return;
    }
    if (Dart* dart = AddDartWithTrackTarget(target.GetPosition(), GetSkill().GetActor())) {
        dart->AttachActor(*actor);
    }
}

} // namespace Wallkeep::AppCore
