#pragma once

#include <string>

#include "fight_core/characters/character_reads.h"

namespace Wallkeep {
class Json;
}

namespace Wallkeep::AppCore {

/// What the loaded content adds to the fight's reads of characteristics: the source kinds of its
/// `CharacterEffectConvertBuff` buffs, and the effect groups of the skills that its actors and
/// `ReplaceNormalSkillBuff` buffs give as normal skills.
ContentCharacterReads ReadContentCharacterReads();

/// How the adder of an effect takes its group and kind from the effect's record.
enum class EffectAdding {
    /// As written.
    AsWritten,
    /// In the group of each of the skills that its curio's trigger names: in none for a skill
    /// without a `CharacterEffectName`.
    ForTargetSkills,
    /// In the effect-name group called like each of those skills.
    ForTargetSkillGroups,
    /// As the damage factor of the element of each of those skills.
    AsElementDamageFactor,
};

/// Empty when the effect, one of a `CharacterEffects` list, changes what the fight reads;
/// otherwise what to say of it: "this effect of PhysicalDamageDeepenFactor, outside any
/// section, changes nothing: PhysicalDamageDeepenFactor is read in the sections Card and
/// Character, for the hit's effect group." An effect of a section that no code reads is left to
/// the check of its names.
std::string DescribeUnreadEffect(const Json& effect, EffectAdding adding);

} // namespace Wallkeep::AppCore
