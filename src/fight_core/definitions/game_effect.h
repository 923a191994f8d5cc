/*
 * Defines run-wide effects in two forms: `GameEffectData` is the record that content fills through
 * its field table, and `Effect` is built from it for use. Both carry a name, a kind, a value and a
 * style. `GameDataEffect` bundles such records with effects on characteristics.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/enums.h"
#include "fight_core/characters/character_effect_data.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The run-wide number that an effect changes.
enum class EffectType {
    Undefined = 0,
    SkillCardWeight = 1,
    BlueSkillCardWeight = 2,
    PurpleSkillCardWeight = 3,
    GoldenSkillCardWeight = 4,
    ExtraInitialLevel = 5,
    ExtraLevel = 6,
    WeakenNegativeEffect = 7,
    EventPoolPossibility = 8,
    APoolBaseWeight = 9,
    APoolWeightGrowth = 10,
    DrawDoubleWeight = 11,
    GiftMonsterPossibility = 12,
    UnstableDamageCurioMinDamage = 13,
    UnstableDamageCurioMaxDamage = 14,
    EventCardGuarantee = 15,
    ProfitExtraMultiplier = 16,
    MonsterBloodMultiple = 17,
    MonsterAttackForceMultiple = 18,
    MonsterBaseDefenseMultiple = 19,
    CrashIntensifyCardWeight = 20,
    ExtraInitialExp = 21,
};
// Repeats every enumerator by name, so a new kind goes both in the enum and in this list.
WALLKEEP_ENUM(EffectType, Undefined, SkillCardWeight, BlueSkillCardWeight, PurpleSkillCardWeight,
              GoldenSkillCardWeight, ExtraInitialLevel, ExtraLevel, WeakenNegativeEffect,
              EventPoolPossibility, APoolBaseWeight, APoolWeightGrowth, DrawDoubleWeight,
              GiftMonsterPossibility, UnstableDamageCurioMinDamage, UnstableDamageCurioMaxDamage,
              EventCardGuarantee, ProfitExtraMultiplier, MonsterBloodMultiple,
              MonsterAttackForceMultiple, MonsterBaseDefenseMultiple, CrashIntensifyCardWeight,
              ExtraInitialExp);

enum class EffectStyle {
    Absolute = 0,
    Factor = 1,
};
WALLKEEP_ENUM(EffectStyle, Absolute, Factor);

/// A run-wide effect, as content describes it.
struct GameEffectData {
    /// A wildcard pattern, for readers that evaluate by name.
    std::string Name;
    // Starts as `Undefined`, the zero value, until a kind is set; `Style` likewise starts as
    // `Absolute`.
    EffectType Type{};
    float Value = 0.0f;
    EffectStyle Style{};

    static void DescribeFields(FieldTable<GameEffectData>& fields);
};

/// A named bundle of effects.
struct GameDataEffect {
    std::vector<GameEffectData> GameEffects;
    std::vector<CharacterEffectData> CharacterEffects;

    static void DescribeFields(FieldTable<GameDataEffect>& fields);
};

/// A run-wide effect in use.
struct Effect {
    // Takes the name by value and moves it in, so a caller that hands over a temporary pays for no
    // copy.
    Effect(std::string name, EffectType type, float value, EffectStyle style)
        : Name(std::move(name)), Type(type), Value(value), Style(style) {}
    // Copies the name out of the record, so the effect doesn't depend on the record's lifetime.
    explicit Effect(const GameEffectData& data)
        : Effect(data.Name, data.Type, data.Value, data.Style) {}

    // Being const, the name rules out assigning one `Effect` to another; copy construction still
    // works, and the other members can change in place.
    const std::string Name;
    EffectType Type;
    float Value;
    EffectStyle Style;
};

} // namespace Wallkeep::AppCore
