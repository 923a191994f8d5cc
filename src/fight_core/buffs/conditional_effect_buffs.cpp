#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/buffs/character_changes.h"
#include "fight_core/buffs/city_wall_buff.h"
#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterEffectStyle;
using Models::CharacterType;

/// Keeps one effect on its carrier in step with another of the carrier's characteristics.
class ConvertingBuff : public Buff {
protected:
    virtual CharacterType GetSourceType() const = 0;
    virtual void Convert(float source) = 0;

    void SetEffect(CharacterType type, float value, CharacterEffectStyle style) {
        if (_effect) {
            _effect->SetValue(value);
        } else {
            _effect = GetCharacters().AddEffect(type, value, style);
        }
    }

    void DoAdded() override {
        UpdateEffect();
        // The change only says when to read again.
        Watch(GetCharacters().OnCharacterChanged,
              [this](Characters&, CharacterType type, std::string_view, std::string_view, float,
                     float) {
                  if (type == GetSourceType()) {
                      UpdateEffect();
                  }
              });
    }

    void DoRemoved() override {
        if (HasActor()) {
            GetCharacters().RemoveEffect(_effect);
        }
        _effect = nullptr;
    }

private:
    void UpdateEffect() { Convert(GetCharacters().GetDefaultNamedValue(GetSourceType())); }

    Handle<CharacterEffect> _effect;
};

/// The value of `FromCharacterType` counts as an effect on `ToCharacterType`.
class CharacterEffectConvertBuff final : public ConvertingBuff {
protected:
    CharacterType GetSourceType() const override { return GetDefine().FromCharacterType; }

    void Convert(float source) override {
        SetEffect(GetDefine().ToCharacterType, source, GetDefine().ToCharacterEffectStyle);
    }
};

/// The delta of the break-out rate's excess over 1 adds to the break-out multiplier. When the
/// excess goes, the last bonus stays.
class OverflowBreakOutRateConvertBuff final : public ConvertingBuff {
protected:
    CharacterType GetSourceType() const override { return CharacterType::BreakOutRate; }

    void Convert(float rate) override {
        if (const float overflow = rate - 1.0f; overflow > 0.0f) {
            SetEffect(CharacterType::BreakOut, EvaluateDelta(overflow),
                      CharacterEffectStyle::Absolute);
        }
    }
};

/// Applies its effects when the wall's blood changes to at most the delta of its full blood.
class CityWallBloodLowerApplyEffectBuff final : public CityWallBuff {
protected:
    void DoAttach(Actor& wall) override {
        Watch(wall.GetCharacters().OnCharacterChanged,
              OnChangeOf(CharacterType::CurrentBlood,
                         Bind<&CityWallBloodLowerApplyEffectBuff::BloodChanged>(this)));
    }

    void DoRemoved() override {
        ClearEffects();
        CityWallBuff::DoRemoved();
    }

private:
    void BloodChanged(Characters& wall, float, float blood) {
        if (blood <= EvaluateDelta(wall.GetBlood())) {
            AddEffects();
        } else if (!GetDefine().IsKeepCharacterEffect) {
            ClearEffects();
        }
    }
};

/// Applies its effects while its carrier is in one state. This is a copy of its own, so in the
/// `Added` mode they count twice during that state.
class StateEffectBuff : public Buff {
protected:
    explicit StateEffectBuff(ActorState state) : _state(state) {}

    void DoAdded() override {
        FollowState(GetActor().GetState());
        Watch(GetActor().OnStateChanged,
              [this](Actor&, ActorState, ActorState state) { FollowState(state); });
    }

    void DoRemoved() override { RemoveEffects(_stateEffects); }

private:
    void FollowState(ActorState state) {
        if (state == _state) {
            GetCharacters().AddEffects(GetDefine().CharacterEffects, &_stateEffects);
        } else {
            RemoveEffects(_stateEffects);
        }
    }

    const ActorState _state;
    CharacterEffectList _stateEffects;
};

class WalkEffectBuff final : public StateEffectBuff {
public:
    WalkEffectBuff() : StateEffectBuff(ActorState::Walk) {}
};

class StandEffectBuff final : public StateEffectBuff {
public:
    StandEffectBuff() : StateEffectBuff(ActorState::Stand) {}
};

} // namespace

void RegisterConditionalEffectBuffs(TypeModule& types) {
    types.Add<CharacterEffectConvertBuff, Buff>("AppCore.Buffs.CharacterEffectConvertBuff");
    types.Add<OverflowBreakOutRateConvertBuff, Buff>(
        "AppCore.Buffs.OverflowBreakOutRateConvertBuff");
    types.Add<CityWallBloodLowerApplyEffectBuff, Buff>(
        "AppCore.Buffs.CityWallBloodLowerApplyEffectBuff");
    types.Add<WalkEffectBuff, Buff>("AppCore.Buffs.WalkEffectBuff");
    types.Add<StandEffectBuff, Buff>("AppCore.Buffs.StandEffectBuff");
}

} // namespace Wallkeep::AppCore
