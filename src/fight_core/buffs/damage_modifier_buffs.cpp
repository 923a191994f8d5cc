#include <algorithm>
#include <cmath>
#include <optional>

#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

float GetBloodRatio(const Actor& actor) {
    const Characters& characters = actor.GetCharacters();
    return characters.GetCurrentBlood() / characters.GetBlood();
}

/// From the wall to the near edge of the body. None in a fight without a wall.
std::optional<float> GetGapToWall(const Actor& actor) {
    const Actor* wall = FightCoreHelper::GetFightController().GetCityWallActor();
    if (!wall) {
        return std::nullopt;
    }
    return actor.GetNode().GetPosition().Z - actor.GetRadius() - wall->GetNode().GetPosition().Z;
}

/// Changes the description of each hit that its carrier deals.
class DamageModifierBuff : public Buff, public ICalcDamageFilter {
protected:
    void DoAdded() override { GetActor().AddCalcDamageFilter(*this, FilterPriority); }

    void DoRemoved() override {
        if (HasActor()) {
            GetActor().RemoveCalcDamageFilter(*this);
        }
    }
};

/// The same for the hits of matching darts only.
class DartDamageModifierBuff : public DamageModifierBuff {
public:
    void Filter(Actor& target, DamageParams& damage, DamageSource& source) final {
        if (source.Dart && IsMatchDart(*source.Dart)) {
            FilterDartHit(*source.Dart, target, damage);
        }
    }

protected:
    virtual void FilterDartHit(const Dart& dart, const Actor& target, DamageParams& damage) = 0;
};

/// The carrier stops at the wall and attacks it. Its normal skill weakens with its blood, down to
/// the share `Delta`.
class ArrivedCityWallFireNormalBuff : public DamageModifierBuff {
public:
    void Filter(Actor&, DamageParams& damage, DamageSource& source) override {
        if (source.Skill && source.Skill == GetActor().GetNormalSkill()) {
            damage.BaseDamage = std::max(damage.BaseDamage * GetDefine().Delta,
                                         damage.BaseDamage * GetBloodRatio(GetActor()));
        }
    }

protected:
    void DoAdded() override {
        Watch(GetActor().OnArrivedCityWall,
              Bind<&ArrivedCityWallFireNormalBuff::ArrivedCityWall>(this));
        DamageModifierBuff::DoAdded();
    }

    virtual void ArrivedCityWall(Actor& carrier) {
        carrier.Stand(true);
        Actor* wall = GetFightController().GetCityWallActor();
        if (wall && carrier.GetNormalSkill()) {
            carrier.GetNormalSkill()->Fire(*wall);
        }
    }
};

/// The carrier blows up with that attack.
class ArrivedCityWallFireNormalWithBlewBuff final : public ArrivedCityWallFireNormalBuff {
protected:
    void ArrivedCityWall(Actor& carrier) override {
        ArrivedCityWallFireNormalBuff::ArrivedCityWall(carrier);
        carrier.Died();
        carrier.NotifyBlew();
    }
};

/// Hits always break out on a target that has at least the share `Delta` of its blood.
class BloodUpperBreakOutBuff final : public DamageModifierBuff {
public:
    void Filter(Actor& target, DamageParams& damage, DamageSource&) override {
        if (GetBloodRatio(target) >= GetDefine().Delta) {
            damage.EnableBreakOut = true;
            damage.IsAlwaysBreakOut = true;
        }
    }
};

/// Adds `ExtraDelta` to the multiplier against such a target.
class BloodUpperDamageDeepenBuff final : public DamageModifierBuff {
public:
    void Filter(Actor& target, DamageParams& damage, DamageSource&) override {
        if (GetBloodRatio(target) >= GetDefine().Delta) {
            damage.MulDamageFactor += GetDefine().ExtraDelta;
        }
    }
};

/// Deepens hits on targets that are nearer to the wall than `Distance`.
class InsideDamageDeepenBuff final : public DamageModifierBuff {
public:
    void Filter(Actor& target, DamageParams& damage, DamageSource&) override {
        const std::optional<float> gap = GetGapToWall(target);
        if (gap && *gap < GetDefine().Distance) {
            damage.DamageDeepenFactor += GetDefine().Delta;
        }
    }
};

/// Deepens hits on targets that are further from the wall than `Distance`.
class OutsideDamageDeepenBuff final : public DamageModifierBuff {
public:
    void Filter(Actor& target, DamageParams& damage, DamageSource&) override {
        const std::optional<float> gap = GetGapToWall(target);
        if (gap && *gap > GetDefine().Distance) {
            damage.DamageDeepenFactor += GetDefine().Delta;
        }
    }
};

/// Deepens dart hits on a target that holds any matching buff.
class DamageDeepenWithMatchBuff final : public DartDamageModifierBuff {
protected:
    void FilterDartHit(const Dart&, const Actor& target, DamageParams& damage) override {
        for (const Buff* buff : target.GetBuffs()) {
            if (IsMatchBuff(*buff)) {
                damage.DamageDeepenFactor += GetDefine().Delta;
                return;
            }
        }
    }
};

class DartBounceDamageDeepenBuff final : public DartDamageModifierBuff {
protected:
    void FilterDartHit(const Dart& dart, const Actor&, DamageParams& damage) override {
        damage.DamageDeepenFactor += EvaluateDelta(static_cast<float>(dart.GetBounceTimes()));
    }
};

class DartHitDamageDeepenBuff final : public DartDamageModifierBuff {
protected:
    void FilterDartHit(const Dart& dart, const Actor&, DamageParams& damage) override {
        damage.DamageDeepenFactor += EvaluateDelta(static_cast<float>(dart.GetHitTimes()));
    }
};

/// A dart hits harder by "Factor1" during its first "Time" seconds, and by "Factor2" after them.
class ImpactLightWaveBuff final : public DartDamageModifierBuff {
protected:
    void DoAdded() override {
        _time = GetValueByName(GetDefine().FloatParams, "Time");
        _factor1 = GetValueByName(GetDefine().FloatParams, "Factor1");
        _factor2 = GetValueByName(GetDefine().FloatParams, "Factor2");
        DartDamageModifierBuff::DoAdded();
    }

    void FilterDartHit(const Dart& dart, const Actor&, DamageParams& damage) override {
        damage.MulDamageFactor *= (dart.GetElapsedTime() <= _time ? _factor1 : _factor2) + 1.0f;
    }

private:
    float _time = 0.0f;
    float _factor1 = 0.0f;
    float _factor2 = 0.0f;
};

/// A dart hits harder by "Factor1", plus "Factor2" for each whole second of flight, up to
/// "Factor3".
class PowerLightWaveBuff final : public DartDamageModifierBuff {
protected:
    void DoAdded() override {
        _factor1 = GetValueByName(GetDefine().FloatParams, "Factor1");
        _factor2 = GetValueByName(GetDefine().FloatParams, "Factor2");
        _factor3 = GetValueByName(GetDefine().FloatParams, "Factor3");
        DartDamageModifierBuff::DoAdded();
    }

    void FilterDartHit(const Dart& dart, const Actor&, DamageParams& damage) override {
        const float seconds = std::floor(dart.GetElapsedTime());
        damage.MulDamageFactor *= std::min(_factor3, _factor1 + seconds * _factor2) + 1.0f;
    }

private:
    float _factor1 = 0.0f;
    float _factor2 = 0.0f;
    float _factor3 = 0.0f;
};

/// Multiplies the physical hits that its carrier takes by 1 + `Delta`.
class MulDamageByBuff final : public Buff, public ICalcDamageFilter {
public:
    void Filter(Actor&, DamageParams& damage, DamageSource&) override {
        damage.MulDamageFactor *= GetDefine().Delta + 1.0f;
    }

protected:
    void DoAdded() override { GetActor().AddCalcDamageByFilter(*this, FilterPriority); }

    void DoRemoved() override {
        if (HasActor()) {
            GetActor().RemoveCalcDamageByFilter(*this);
        }
    }
};

} // namespace

void RegisterDamageModifierBuffs(TypeModule& types) {
    types.Add<ArrivedCityWallFireNormalBuff, Buff>("AppCore.Buffs.ArrivedCityWallFireNormalBuff");
    types.Add<ArrivedCityWallFireNormalWithBlewBuff, ArrivedCityWallFireNormalBuff>(
        "AppCore.Buffs.ArrivedCityWallFireNormalWithBlewBuff");
    types.Add<BloodUpperBreakOutBuff, Buff>("AppCore.Buffs.BloodUpperBreakOutBuff");
    types.Add<BloodUpperDamageDeepenBuff, Buff>("AppCore.Buffs.BloodUpperDamageDeepenBuff");
    types.Add<InsideDamageDeepenBuff, Buff>("AppCore.Buffs.InsideDamageDeepenBuff");
    types.Add<OutsideDamageDeepenBuff, Buff>("AppCore.Buffs.OutsideDamageDeepenBuff");
    types.Add<DamageDeepenWithMatchBuff, Buff>("AppCore.Buffs.DamageDeepenWithMatchBuff");
    types.Add<DartBounceDamageDeepenBuff, Buff>("AppCore.Buffs.DartBounceDamageDeepenBuff");
    types.Add<DartHitDamageDeepenBuff, Buff>("AppCore.Buffs.DartHitDamageDeepenBuff");
    types.Add<ImpactLightWaveBuff, Buff>("AppCore.Buffs.ImpactLightWaveBuff")
        .With(ParamNamesAttribute{.FloatNames = {"Time", "Factor1", "Factor2"}});
    types.Add<PowerLightWaveBuff, Buff>("AppCore.Buffs.PowerLightWaveBuff")
        .With(ParamNamesAttribute{.FloatNames = {"Factor1", "Factor2", "Factor3"}});
    types.Add<MulDamageByBuff, Buff>("AppCore.Buffs.MulDamageByBuff");
}

} // namespace Wallkeep::AppCore
