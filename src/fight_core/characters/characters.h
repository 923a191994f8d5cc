#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/event.h"
#include "base/priority_queue.h"
#include "common/pools/handle.h"
#include "fight_core/characters/character.h"
#include "fight_core/characters/character_effect.h"
#include "fight_core/characters/character_effect_data.h"
#include "fight_core/characters/character_reads.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

struct CharactersData;
class ICharacterEvaluatorFilter;

/// The attribute set of one actor: a bounded value for each `CharacterType`, a level and
/// experience.
///
/// Effects change nothing by themselves. They mark their characteristic dirty, and the next
/// `Evaluate` recomputes it from the base record. A type outside the known ids addresses the
/// `Undefined` slot, which is never evaluated.
class Characters final : public IPoolableObject {
    using CharacterType = Models::CharacterType;
    using CharacterEffectStyle = Models::CharacterEffectStyle;

public:
    /// The set, the type, the section, the effect name, the old and the new value. A handler may
    /// store values, add effects or destroy the set.
    Event<Characters&, CharacterType, std::string_view, std::string_view, float, float>
        OnCharacterChanged;
    /// The set, the old and the new value.
    Event<Characters&, int, int> OnLevelChanged;
    Event<Characters&, int, int> OnExpChanged;
    /// When a set with nothing to recompute gets something, so that its owner can tell whether
    /// `Evaluate` has work without reading the set.
    Event<Characters&> OnDirtied;

    /// The record is shared, not copied: evaluation reads what it holds then. Null is all zeros.
    static Characters* Create(std::shared_ptr<const CharactersData> baseData);
    Characters();
    void DoInit(std::shared_ptr<const CharactersData> baseData);
    void Destroy();

    Character& GetCharacterByType(CharacterType type) { return _slots[SlotOf(type)]; }
    const Character& GetCharacterByType(CharacterType type) const { return _slots[SlotOf(type)]; }

    /// The reads of the fight say whose effect group they take, or none for a plain value, so that
    /// a test can hold the table of `CharacterReads` equal to them.
    float GetValue(CharacterType type) const {
        CharacterReads::Note(type, CharacterReadSection::None, CharacterReader::Plain);
        return GetCharacterByType(type).GetValue();
    }
    void SetValue(CharacterType type, float value) { GetCharacterByType(type).SetValue(value); }

    /// The plain value when the name is empty or has no value of its own.
    float GetValueByName(std::string_view name, CharacterType type, CharacterReader reader) const;
    void SetValueByName(std::string_view name, CharacterType type, float value);
    /// The value of the first name that has one, or else the plain value.
    float GetDefaultNamedValue(CharacterType type) const;

    /// 0 when the characteristic has no such section.
    float GetValueBySection(std::string_view section, CharacterType type) const;
    float GetValueBySection(std::string_view section, std::string_view name, CharacterType type,
                            CharacterReader reader) const;
    void SetValueBySection(std::string_view section, CharacterType type, float value);
    void SetValueBySection(std::string_view section, std::string_view name, CharacterType type,
                           float value);

    void ResetFullBlood() { SetCurrentBlood(GetBlood()); }
    void ResetFullMagic() { SetCurrentMagic(GetMagic()); }

    void CopyTo(CharactersData& data) const;
    /// Leaves alone the entries of characteristics that have no such section.
    void CopyToBySection(std::string_view section, CharactersData& data) const;

    /// A name that starts with '@' adds one effect for each name of that group. What is added is
    /// appended to `effects`, if given. A destroyed set takes no effect.
    void AddEffect(std::string_view section, std::string_view name, CharacterType type, float value,
                   CharacterEffectStyle style, CharacterEffectList* effects = nullptr);
    void AddEffect(const CharacterEffectData& data, CharacterEffectList* effects = nullptr);
    /// One unnamed effect outside any section.
    Handle<CharacterEffect> AddEffect(CharacterType type, float value, CharacterEffectStyle style,
                                      CharacterEffectList* effects = nullptr);
    void AddEffects(std::span<const CharacterEffectData> data,
                    CharacterEffectList* effects = nullptr);

    /// Does nothing for an effect that is gone or belongs to another set.
    void RemoveEffect(Handle<CharacterEffect> effect);
    /// The list itself is not emptied.
    void RemoveEffects(const CharacterEffectList& effects);

    /// Recomputes the dirty characteristics in id order. One that a handler dirties on the way is
    /// reached in the same sweep only when its id is higher.
    void Evaluate() {
        if (IsDirty()) {
            EvaluateDirtyTypes();
        }
    }
    /// Whether a characteristic waits for `Evaluate`.
    bool IsDirty() const { return _dirtyTypes != 0; }

    /// The caller's own base value under the unnamed effects and those of `name`. It is not
    /// bounded, stored or announced.
    float EvaluateByName(std::string_view name, CharacterType type, float baseValue,
                         CharacterReader reader) const;

    /// Adding or removing a filter dirties every characteristic, so the next sweep also puts
    /// `CurrentBlood` and `CurrentMagic` back to their base values. Content is balanced for that.
    void AddEvaluatorFilter(ICharacterEvaluatorFilter& filter, int priority);
    void RemoveEvaluatorFilter(ICharacterEvaluatorFilter& filter);
    /// What an effect counts for once the filters have seen it.
    float GetFilteredAmount(const CharacterEffect& effect) const;

    int GetLevel() const { return _level; }
    /// Raises the experience to the level's threshold, and never lowers it.
    void SetLevel(int level);
    int GetExp() const { return _exp; }
    /// Also sets the level that the experience falls in.
    void SetExp(int exp);

    /// The walk rate at which the walk animation plays at its normal speed.
    float GetBaseWalkRate() const { return _baseWalkRate; }
    void SetBaseWalkRate(float rate) { _baseWalkRate = rate; }
    /// What a negative walk rate is replaced by.
    float GetMinWalkRate() const { return _minWalkRate; }
    void SetMinWalkRate(float rate) { _minWalkRate = rate; }
    /// The attack speed at which the attack animation plays at its normal speed.
    float GetBaseAttackSpeed() const { return _baseAttackSpeed; }
    void SetBaseAttackSpeed(float speed) { _baseAttackSpeed = speed; }

// The plain value of each characteristic, by name: `GetBlood()`, `SetCurrentBlood(value)`.
#define WALLKEEP_CHARACTERISTIC(Name)         \
    float Get##Name() const {                 \
        return GetValue(CharacterType::Name); \
    }                                         \
    void Set##Name(float value) {             \
        SetValue(CharacterType::Name, value); \
    }
    WALLKEEP_CHARACTERISTIC(WalkRate)
    WALLKEEP_CHARACTERISTIC(Blood)
    WALLKEEP_CHARACTERISTIC(CurrentBlood)
    WALLKEEP_CHARACTERISTIC(BloodRestore)
    WALLKEEP_CHARACTERISTIC(Magic)
    WALLKEEP_CHARACTERISTIC(CurrentMagic)
    WALLKEEP_CHARACTERISTIC(MagicRestore)
    WALLKEEP_CHARACTERISTIC(AttackSpeed)
    WALLKEEP_CHARACTERISTIC(AttackForce)
    WALLKEEP_CHARACTERISTIC(PhysicalDefense)
    WALLKEEP_CHARACTERISTIC(MagicDefense)
    WALLKEEP_CHARACTERISTIC(MissRate)
    WALLKEEP_CHARACTERISTIC(BloodStealRate)
    WALLKEEP_CHARACTERISTIC(BreakOut)
    WALLKEEP_CHARACTERISTIC(BreakOutRate)
    WALLKEEP_CHARACTERISTIC(BreakOutDefenseFactor)
    WALLKEEP_CHARACTERISTIC(BloodStealDefenseFactor)
    WALLKEEP_CHARACTERISTIC(PhysicalDamageDeepenFactor)
    WALLKEEP_CHARACTERISTIC(DartSpeed)
    WALLKEEP_CHARACTERISTIC(Duration)
    WALLKEEP_CHARACTERISTIC(AttackRange)
    WALLKEEP_CHARACTERISTIC(CooldownTime)
    WALLKEEP_CHARACTERISTIC(DartCount)
    WALLKEEP_CHARACTERISTIC(DartHitTimes)
    WALLKEEP_CHARACTERISTIC(DurationStay)
    WALLKEEP_CHARACTERISTIC(FallbackDistance)
    WALLKEEP_CHARACTERISTIC(PullDistance)
    WALLKEEP_CHARACTERISTIC(RepeatCount)
    WALLKEEP_CHARACTERISTIC(MulDamageFactor)
    WALLKEEP_CHARACTERISTIC(MagicCost)
    WALLKEEP_CHARACTERISTIC(MagicBreakOut)
    WALLKEEP_CHARACTERISTIC(MagicBreakOutRate)
    WALLKEEP_CHARACTERISTIC(FireDamageFactor)
    WALLKEEP_CHARACTERISTIC(IceDamageFactor)
    WALLKEEP_CHARACTERISTIC(ElectricDamageFactor)
    WALLKEEP_CHARACTERISTIC(FireDefense)
    WALLKEEP_CHARACTERISTIC(IceDefense)
    WALLKEEP_CHARACTERISTIC(ElectricDefense)
    WALLKEEP_CHARACTERISTIC(MagicBreakOutFactor)
    WALLKEEP_CHARACTERISTIC(MagicBreakOutRateFactor)
    WALLKEEP_CHARACTERISTIC(EliteDamageFactor)
    WALLKEEP_CHARACTERISTIC(IgnoreSpellDefense)
    WALLKEEP_CHARACTERISTIC(BuffDuration)
    WALLKEEP_CHARACTERISTIC(SkillFireRange)
    WALLKEEP_CHARACTERISTIC(ActorRadius)
    WALLKEEP_CHARACTERISTIC(RepeatInterval)
    WALLKEEP_CHARACTERISTIC(BaseDefense)
    WALLKEEP_CHARACTERISTIC(BaseAttackBonus)
    WALLKEEP_CHARACTERISTIC(FireBonus)
    WALLKEEP_CHARACTERISTIC(IceBonus)
    WALLKEEP_CHARACTERISTIC(ElectricBonus)
    WALLKEEP_CHARACTERISTIC(FireBaseAttack)
    WALLKEEP_CHARACTERISTIC(IceBaseAttack)
    WALLKEEP_CHARACTERISTIC(ElectricBaseAttack)
    WALLKEEP_CHARACTERISTIC(SkillBaseAttack)
    WALLKEEP_CHARACTERISTIC(DartShotAngle)
    WALLKEEP_CHARACTERISTIC(WalkAccRate)
    WALLKEEP_CHARACTERISTIC(IgnoreFireDefense)
    WALLKEEP_CHARACTERISTIC(IgnoreIceDefense)
    WALLKEEP_CHARACTERISTIC(IgnoreElectricDefense)
#undef WALLKEEP_CHARACTERISTIC

protected:
    void DoDestroy() override;

private:
    friend Character;

    static constexpr int SlotOf(CharacterType type) {
        const int id = ToUnderlying(type);
        return id > 0 && id < Models::CharacterTypeCount ? id : 0;
    }

    Handle<CharacterEffect> AddOneEffect(std::string_view section, std::string_view name,
                                         CharacterType type, float value,
                                         CharacterEffectStyle style, CharacterEffectList* effects);
    void MarkDirty(CharacterType type);
    void MarkDirty(std::uint64_t types);
    void NotifyChanged(CharacterType type, std::string_view section, std::string_view name,
                       float oldValue, float newValue);

    void EvaluateDirtyTypes();
    void EvaluateSlot(Character& slot);
    void EvaluateContext(CharacterType type, CharacterValueContext& context);
    float Compute(CharacterType type, EffectSpan unnamed, EffectSpan named) const;

    /// One bit for each slot.
    std::uint64_t _dirtyTypes = 0;
    float _baseWalkRate = 0.0f;
    float _minWalkRate = 0.0f;
    float _baseAttackSpeed = 0.0f;
    int _level = 0;
    int _exp = 0;
    std::shared_ptr<const CharactersData> _baseData;
    PriorityQueue<ICharacterEvaluatorFilter*> _evaluatorFilters;
    std::array<Character, Models::CharacterTypeCount> _slots;
};

} // namespace Wallkeep::AppCore
