#include <algorithm>

#include "base/numerics.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/buff_duration_filter.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/buffs/city_wall_buff.h"
#include "fight_core/characters/characters.h"
#include "fight_core/characters/evaluators.h"

namespace Wallkeep::AppCore {
namespace {

/// Changes the amount of each hit that its carrier takes.
class AbsorbingBuff : public Buff, public IDamageFilter {
protected:
    void DoAdded() override {
        GetActor().AddDamageByFilter(DamageFilterType::Normal, *this, FilterPriority);
    }

    void DoRemoved() override {
        if (HasActor()) {
            GetActor().RemoveDamageByFilter(DamageFilterType::Normal, *this);
        }
    }
};

/// Absorbs `Delta` blood in all. `MeasureValue` is what is left.
class BloodShieldBuff final : public AbsorbingBuff {
public:
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource&) override {
        if (MeasureValue > 0.0f) {
            MeasureValue -= blood;
            blood = MeasureValue < 0.0f ? -MeasureValue : 0.0f;
            if (MeasureValue <= 0.0f) {
                Destroy();
            }
        }
    }

protected:
    void DoAdded() override {
        MeasureValue = GetDefine().Delta;
        AbsorbingBuff::DoAdded();
    }
};

/// A charge stops one hit of any size, even one that is down to nothing. The last ends the shield.
void SpendCharge(Buff& shield, int& times, float& blood) {
    if (times > 0) {
        blood = 0.0f;
        if (--times == 0) {
            shield.Destroy();
        }
    }
}

/// Stops `Delta` hits on its carrier, or as many as an int counts when `Delta` is more.
class ShieldBuff final : public AbsorbingBuff {
public:
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource&) override {
        SpendCharge(*this, _times, blood);
    }

protected:
    void DoAdded() override {
        _times = SaturatingTruncateTo<int>(GetDefine().Delta);
        AbsorbingBuff::DoAdded();
    }

private:
    int _times = 0;
};

/// Stops `Delta` hits on the city wall, or as many as an int counts when `Delta` is more.
class CityWallShieldBuff final : public CityWallBuff, public IDamageFilter {
public:
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource&) override {
        SpendCharge(*this, _times, blood);
    }

protected:
    void DoAttach(Actor& wall) override {
        _times = SaturatingTruncateTo<int>(GetDefine().Delta);
        wall.AddDamageByFilter(DamageFilterType::Normal, *this, FilterPriority);
    }

    void DoDetach(Actor& wall) override {
        wall.RemoveDamageByFilter(DamageFilterType::Normal, *this);
    }

private:
    int _times = 0;
};

/// Caps each hit at the delta of its carrier's full blood.
class LimitMaxDamageBuff final : public AbsorbingBuff {
public:
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource&) override {
        blood = std::min(blood, EvaluateDelta(GetCharacters().GetBlood()));
    }
};

/// Dodges a matching skill's hit with the chance `Delta`, and then fires.
class RandomAvoidDamageFireBuff final : public AbsorbingBuff {
public:
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource& source) override {
        if (source.Skill && IsMatchSkill(*source.Skill) && RollChance(GetDefine().Delta)) {
            blood = 0.0f;
            Fire();
        }
    }
};

/// Matching buffs that its carrier gets from now on last for the delta of their duration.
class ExtendDurationBuff final : public Buff, public IBuffDurationFilter {
public:
    void Filter(Buff& buff, float& duration) override {
        if (IsMatchBuff(buff)) {
            duration = EvaluateDelta(duration);
        }
    }

protected:
    void DoAdded() override { GetActor().AddBuffDurationFilter(*this, FilterPriority); }

    void DoRemoved() override {
        if (HasActor()) {
            GetActor().RemoveBuffDurationFilter(*this);
        }
    }
};

/// Each negative attribute effect on its carrier counts for its delta. Like any evaluator filter,
/// it resets current blood and magic as it comes and goes.
class ReduceNegativeEffectBuff final : public Buff, public ICharacterEvaluatorFilter {
public:
    void Filter(Models::CharacterType, float& value, Models::CharacterEffectStyle) override {
        if (value < 0.0f) {
            value = EvaluateDelta(value);
        }
    }

protected:
    void DoAdded() override { GetCharacters().AddEvaluatorFilter(*this, FilterPriority); }

    void DoRemoved() override {
        if (HasActor()) {
            GetCharacters().RemoveEvaluatorFilter(*this);
        }
    }
};

} // namespace

void RegisterAbsorbingBuffs(TypeModule& types) {
    types.Add<BloodShieldBuff, Buff>("AppCore.Buffs.BloodShieldBuff");
    types.Add<ShieldBuff, Buff>("AppCore.Buffs.ShieldBuff");
    types.Add<CityWallShieldBuff, Buff>("AppCore.Buffs.CityWallShieldBuff");
    types.Add<LimitMaxDamageBuff, Buff>("AppCore.Buffs.LimitMaxDamageBuff");
    types.Add<RandomAvoidDamageFireBuff, Buff>("AppCore.Buffs.RandomAvoidDamageFireBuff");
    types.Add<ExtendDurationBuff, Buff>("AppCore.Buffs.ExtendDurationBuff");
    types.Add<ReduceNegativeEffectBuff, Buff>("AppCore.Buffs.ReduceNegativeEffectBuff");
}

} // namespace Wallkeep::AppCore
