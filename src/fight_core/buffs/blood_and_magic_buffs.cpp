#include <algorithm>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {
namespace {

/// Takes its carrier's `MagicCost` at each tick.
class CostMagicBuff : public Buff {
protected:
    void DoInterval() override {
        Characters& characters = GetCharacters();
        characters.SetCurrentMagic(characters.GetCurrentMagic() - characters.GetMagicCost());
    }
};

/// The same, at an interval that grows with the carrier's `Duration` attribute.
class CostMagicWithDurationBuff final : public CostMagicBuff {
protected:
    float GetInterval() const override { return GetDefine().Interval * GetDurationFactor(); }
};

class RestoreMagicBuff final : public Buff {
protected:
    void DoInterval() override { GetActor().AddMagic(GetCharacters().GetMagicRestore()); }
};

/// Regenerates, which is no healing: `DisableTreatBuff` does not stop it.
class RestoreBloodBuff final : public Buff {
protected:
    void DoInterval() override {
        // `BloodRestore` is the share of the full blood that comes back in this many ticks.
        constexpr float TicksPerRestore = 5.0f;

        Actor& carrier = GetActor();
        const Characters& characters = carrier.GetCharacters();
        if (characters.GetBloodRestore() > 0.0f) {
            const float gain = carrier.AddCurrentBlood(
                characters.GetBlood() * characters.GetBloodRestore() / TicksPerRestore);
            carrier.NotifyBuffBloodRestore(*this, carrier, gain);
        }
    }
};

/// Heals its carrier once, by the delta of its full blood. That amount is announced whatever came
/// of it.
class TreatBuff final : public Buff {
protected:
    void DoAdded() override {
        Actor& carrier = GetActor();
        const float blood = EvaluateDelta(carrier.GetCharacters().GetBlood());
        carrier.Treat(carrier, blood);
        carrier.NotifyBuffTreat(*this, carrier, blood);
    }
};

/// Hits its carrier in its attacker's name. Once the attacker is gone it does no more harm.
class DamagingBuff : public Buff {
protected:
    void HitCarrier(float baseDamage, bool enableBreakOut) {
        if (!GetAttacker()) {
            return;
        }
        const BuffDefine& define = GetDefine();
        const DamageParams damage{.Attacker = GetAttacker(),
                                  .DamageType = define.DamageType,
                                  .SpellType = define.SpellType,
                                  .BaseDamage = baseDamage,
                                  .EnableBreakOut = enableBreakOut,
                                  .DamageFactors = define.DamageFactors,
                                  .CharacterSection = define.CharacterSection,
                                  .CharacterEffectName = define.CharacterEffectName};
        GetActor().Damage(damage, {.Buff = this});
    }
};

/// Deals `BaseDamage` at each tick.
class DamageBuff final : public DamagingBuff {
protected:
    void DoInterval() override { HitCarrier(GetDefine().BaseDamage, /*enableBreakOut=*/true); }
};

/// Deals the delta of its carrier's full blood at each tick.
class DamageByBloodBuff final : public DamagingBuff {
protected:
    void DoInterval() override {
        HitCarrier(EvaluateDelta(GetCharacters().GetBlood()), /*enableBreakOut=*/false);
    }
};

/// Deals, once, the share `Delta` of its carrier's full blood, but at most `ExtraDelta` times the
/// attacker's force.
class UpperDamageBuff final : public DamagingBuff {
protected:
    void DoAdded() override {
        if (const Actor* attacker = GetAttacker()) {
            const float share = GetCharacters().GetBlood() * GetDefine().Delta;
            const float limit = attacker->GetCharacters().GetAttackForce() * GetDefine().ExtraDelta;
            HitCarrier(std::min(share, limit), /*enableBreakOut=*/true);
        }
    }
};

/// Its carrier dies when it is added.
class DiedBuff final : public Buff {
protected:
    void DoAdded() override { GetActor().Died(); }
};

/// Its carrier dies when it is removed, so a `Duration` makes it a delayed death.
class DiedOnRemoveBuff : public Buff {
protected:
    void DoRemoved() override {
        if (HasActor()) {
            GetActor().Died();
        }
    }
};

/// Another name that content uses for it.
class SuicideBuff final : public DiedOnRemoveBuff {};

} // namespace

void RegisterBloodAndMagicBuffs(TypeModule& types) {
    types.Add<CostMagicBuff, Buff>("AppCore.Buffs.CostMagicBuff");
    types.Add<CostMagicWithDurationBuff, Buff>("AppCore.Buffs.CostMagicWithDurationBuff");
    types.Add<RestoreMagicBuff, Buff>("AppCore.Buffs.RestoreMagicBuff");
    types.Add<RestoreBloodBuff, Buff>("AppCore.Buffs.RestoreBloodBuff");
    types.Add<TreatBuff, Buff>("AppCore.Buffs.TreatBuff");
    types.Add<DamageBuff, Buff>("AppCore.Buffs.DamageBuff");
    types.Add<DamageByBloodBuff, Buff>("AppCore.Buffs.DamageByBloodBuff");
    types.Add<UpperDamageBuff, Buff>("AppCore.Buffs.UpperDamageBuff");
    types.Add<DiedBuff, Buff>("AppCore.Buffs.DiedBuff");
    types.Add<DiedOnRemoveBuff, Buff>("AppCore.Buffs.DiedOnRemoveBuff");
    types.Add<SuicideBuff, Buff>("AppCore.Buffs.SuicideBuff");
}

} // namespace Wallkeep::AppCore
