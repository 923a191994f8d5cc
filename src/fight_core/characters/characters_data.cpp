/*
 * Ties each `CharacterType` id to one float member through a single table of member pointers,
 * which reading, writing, merging and describing all share. An id that has no member is a null
 * entry or lies past the table, and each user of the table steps around it. `Level` and `Exp` are
 * integers outside the table, so merging and describing handle them by hand.
 */
#include "fight_core/characters/characters_data.h"

#include <algorithm>
#include <iterator>

#include "base/record.h"

namespace Wallkeep::AppCore {

namespace {

using ValueField = float CharactersData::*;

/// Indexed by `CharacterType`.
constexpr ValueField ValueFields[] = {
    nullptr,
    &CharactersData::WalkRate,
    &CharactersData::Blood,
    &CharactersData::CurrentBlood,
    &CharactersData::BloodRestore,
    &CharactersData::Magic,
    &CharactersData::CurrentMagic,
    &CharactersData::MagicRestore,
    &CharactersData::AttackSpeed,
    &CharactersData::AttackForce,
    &CharactersData::PhysicalDefense,
    &CharactersData::MagicDefense,
    &CharactersData::MissRate,
    &CharactersData::BloodStealRate,
    &CharactersData::BreakOut,
    &CharactersData::BreakOutRate,
    &CharactersData::BreakOutDefenseFactor,
    &CharactersData::BloodStealDefenseFactor,
    &CharactersData::PhysicalDamageDeepenFactor,
    &CharactersData::DartSpeed,
    &CharactersData::Duration,
    &CharactersData::AttackRange,
    &CharactersData::CooldownTime,
    &CharactersData::DartCount,
    &CharactersData::DartHitTimes,
    &CharactersData::DurationStay,
    &CharactersData::FallbackDistance,
    &CharactersData::PullDistance,
    &CharactersData::RepeatCount,
    &CharactersData::MulDamageFactor,
    &CharactersData::MagicCost,
    &CharactersData::MagicBreakOut,
    &CharactersData::MagicBreakOutRate,
    &CharactersData::FireDamageFactor,
    &CharactersData::IceDamageFactor,
    &CharactersData::ElectricDamageFactor,
    &CharactersData::FireDefense,
    &CharactersData::IceDefense,
    &CharactersData::ElectricDefense,
    &CharactersData::MagicBreakOutFactor,
    &CharactersData::MagicBreakOutRateFactor,
    &CharactersData::EliteDamageFactor,
    &CharactersData::IgnoreSpellDefense,
    &CharactersData::BuffDuration,
    &CharactersData::SkillFireRange,
    &CharactersData::ActorRadius,
    &CharactersData::RepeatInterval,
    &CharactersData::BaseDefense,
    &CharactersData::BaseAttackBonus,
    &CharactersData::FireBonus,
    &CharactersData::IceBonus,
    &CharactersData::ElectricBonus,
    &CharactersData::FireBaseAttack,
    &CharactersData::IceBaseAttack,
    &CharactersData::ElectricBaseAttack,
    &CharactersData::SkillBaseAttack,
    &CharactersData::DartShotAngle,
    &CharactersData::WalkAccRate,
    &CharactersData::IgnoreFireDefense,
    &CharactersData::IgnoreIceDefense,
    &CharactersData::IgnoreElectricDefense,
};
// Checks the number of rows only. Two swapped rows would still compile, and each of the two ids
// would then read and write the other's member.
static_assert(std::size(ValueFields) == Models::CharacterTypeCount);

// The cast turns a negative id into a huge unsigned number, so one comparison rejects both ends of
// the range.
ValueField FindField(Models::CharacterType type) {
    const auto id = static_cast<std::size_t>(type);
    return id < std::size(ValueFields) ? ValueFields[id] : nullptr;
}

} // namespace

float CharactersData::GetValue(Models::CharacterType type) const {
    const ValueField field = FindField(type);
    return field ? this->*field : 0.0f;
}

void CharactersData::SetValue(Models::CharacterType type, float value) {
    if (const ValueField field = FindField(type)) {
        this->*field = value;
    }
}

void CharactersData::MergeFrom(const CharactersData* data) {
    if (!data) {
        return;
    }
    // Merging level 3 with `Blood` 50 into level 5 with `Blood` 100 leaves level 5 and `Blood`
    // 150.
    Level = std::max(Level, data->Level);
    Exp = std::max(Exp, data->Exp);
    for (const ValueField field : ValueFields) {
        // The first row is null, and going through a null member pointer is undefined behaviour.
        if (field) {
            // Current values such as `CurrentBlood` add up like the rest, with no cap. Merging a
            // record into itself doubles every float.
            this->*field += data->*field;
        }
    }
}

void CharactersData::DescribeFields(FieldTable<CharactersData>& fields) {
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, Exp);
    // Starts at 1 to pass over the null row.
    for (int id = 1; id < Models::CharacterTypeCount; ++id) {
        // The name is found by position and the member by id, so the enum's member list must run
        // in id order without gaps. Otherwise a value would be described under another attribute's
        // name.
        fields.Add(DescribeEnum(Models::CharacterType{}).GetMembers()[id].Name, ValueFields[id]);
    }
}

} // namespace Wallkeep::AppCore
