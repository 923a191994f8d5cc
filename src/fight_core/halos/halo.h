#pragma once

#include <string_view>

#include "base/small_vector.h"
#include "common/containers/logic_dictionary.h"
#include "common/pools/handle.h"
#include "common/timers/timer.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/halos/halo_define.h"

namespace Wallkeep::AppCore {

class ZoneRange;

/// An aura around an actor. Each target holds the define's buffs for as long as it stays inside.
class Halo : public GameEntity<Halo, HaloDefine> {
public:
    /// For `Actor::AddHalo`, which also lists the halo. Null for an unknown define or class.
    static Halo* Create(std::string_view defineName, Transform* parent, Actor& actor);
    virtual void DoInit(const HaloDefine& define, Transform* parent, Actor& actor);

    // These three throw `NullReferenceException` once the halo is destroyed.
    Actor& GetActor() const { return Require(_actor, "The halo's actor"); }
    float GetRadius() const;
    void SetRadius(float radius);

protected:
    /// A target has come in and got its buffs.
    virtual void DoEnter(Actor& /*actor*/) {}
    /// Also for an actor that was no target, and for all who are inside at the halo's end.
    virtual void DoLeave(Actor& /*actor*/) {}
    void DoDestroy() override;

private:
    /// In the order of giving. One that has ended by itself reads as null.
    using GivenBuffs = SmallVector<Handle<Buff>, 4>;

    void RangeEnter(ZoneRange& range, Actor& actor);
    void RangeLeave(ZoneRange& range, Actor& actor);
    bool GiveBuffs(Actor& actor);
    void TakeBuffsBack(Actor& actor);
    void ActorDied(Actor& actor, Actor& attacker);

    Actor* _actor = nullptr;
    Handle<ZoneRange> _zoneRange;
    LogicDictionary<Actor*, GivenBuffs> _actorBuffs;
    OwnedTimer _durationTimer;
};

/// Kills every target that comes in.
class KillHalo final : public Halo {
protected:
    void DoEnter(Actor& actor) override;
};

} // namespace Wallkeep::AppCore
