#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/containers/logic_set.h"
#include "common/pools/object_pool.h"
#include "common/timers/timer.h"
#include "fight_core/fwd.h"
#include "fight_core/skills/skill_target.h"

namespace Wallkeep::AppCore {

class LongSkill;

/// The emitter of one cast of a `LongSkill`. It shoots darts or draws links, attacks for the darts
/// that hit, and finishes the skill's fire. It lives until the looper's pass after its last dart,
/// or until its skill is destroyed.
///
/// Every shot and hit calls out, and can destroy the emitter. It then has no targets and no darts,
/// and it attacks and finishes nothing; a kind asks `IsDestroyed` before it shoots again.
class LongFire : public IPoolableObject {
public:
    /// Rents an emitter of that kind.
    template <class Kind>
    static Kind* Create(LongSkill& skill) {
        return ObjectPool::Instance().Rent<Kind>(skill);
    }
    /// Takes an id from the fight's counter. Overrides call it first.
    virtual void DoInit(LongSkill& skill);
    void Destroy();

    std::int64_t GetId() const { return _id; }

    /// Takes over the entries.
    void AddTargets(Vector3 firePosition, const SkillTargetList& targets);
    void AddExcludedTargets(const ExcludedTargets& targets);
    void Execute() { DoExecute(); }

protected:
    virtual void DoExecute() = 0;
    /// Attacks the target.
    virtual void DoDartHit(Dart& dart, Actor& target);
    virtual void DoDartDestroy(Dart& /*dart*/) {}
    /// Whether there are shots still to come.
    virtual bool HasPendingDarts() const { return false; }
    /// Overrides call it last.
    void DoDestroy() override;

    bool IsDestroyed() const { return _skill == nullptr; }
    LongSkill& GetSkill() const;
    const SkillDefine& GetDefine() const;
    Vector3 GetDartStartPosition() const;
    Vector3 GetOwnerDirection() const;
    /// Per volley, after the owner's attributes and the define's cap.
    int GetDartCount() const;
    /// Paces the shots, and ticks at once when it starts. Empty for a pause below a millisecond.
    OwnedTimer CreateShotTimer(std::string_view name, TimerHandler onTick) const;

    const SkillTargetList& GetTargets() const { return _targets; }
    void ClearTargets() { DestroyTargets(_targets); }
    void RemoveFirstTarget();
    /// Replaces the targets by a new search around the fire position.
    void AgainLookFor();
    void ClearExcludedTargets() { _excludedTargets.Clear(); }

    bool HasLiveDarts() const { return !_darts.IsEmpty(); }
    // Each uses up an order number, and gives null when no dart was made.
    Dart* AddDart(Vector3 start, const SkillTarget& target);
    Dart* AddDartWithTrackTarget(Vector3 start, const SkillTarget& target);
    Dart* AddDartWithTrackTarget(Vector3 start, Actor& target);
    Dart* AddDartWithFixedTarget(Vector3 start, Vector3 target);
    Dart* AddDartWithDirection(Vector3 start, Vector3 direction, float distance);

    void AddLink(bool includedSelf, SkillTarget& target);
    /// One link through all of them.
    void AddLink(bool includedSelf, std::span<SkillTarget* const> targets);

    /// Without a dart. Nothing for a target whose actor is gone.
    void Attack(const SkillTarget& target);
    void AttackAllTargets();

    /// The kind has made its last shot. Finishes the skill's fire, now or with the last dart.
    void FireFinish();

private:
    Dart* Register(Dart* dart);
    bool Unregister(Dart& dart);
    void DartHit(Dart& dart, Actor& target);
    void DartDestroy(Dart& dart);
    void PostDestroy();

    std::int64_t _id = 0;
    int _dartOrderSeed = 0;
    bool _isDestroyPosted = false;
    LongSkill* _skill = nullptr;
    Vector3 _firePosition;
    SkillTargetList _targets;
    ExcludedTargets _excludedTargets;
    LogicSet<Dart*> _darts;
};

} // namespace Wallkeep::AppCore
