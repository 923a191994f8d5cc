/*
 * Lays out the fight record for serialisation. Each type switches its table to integer keys and
 * then registers its fields in order, so a field is known by its position and not by its name.
 * Reordering, inserting or removing a registration changes the format; renaming a member does not.
 * Frames carry their payloads as bytes, and the payload types here are laid out in the same way.
 */
#include "models/fight/fight_data.h"

#include "base/record.h"

namespace Wallkeep::Models {

void FightFrameData::DescribeFields(FieldTable<FightFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FrameId);
    WALLKEEP_FIELD(fields, FrameType);
    WALLKEEP_FIELD(fields, UserId);
    // Bytes that are already serialised; `FrameType` tells which payload type they hold.
    WALLKEEP_FIELD(fields, FrameData);
}

void FightData::DescribeFields(FieldTable<FightData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, SeedId);
    // The list is held by a shared pointer, so what gets written is its content at that moment,
    // not at the time the `FightData` was copied.
    WALLKEEP_FIELD(fields, FightFrames);
}

void InitFightFrameData::SkillCardLevel::DescribeFields(FieldTable<SkillCardLevel>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Level);
}

void InitFightFrameData::FightingPet::DescribeFields(FieldTable<FightingPet>& fields) {
    fields.UseIntegerKeys();
    // `Define` is the pet's string member here, not the base struct of the definitions.
    WALLKEEP_FIELD(fields, Define);
    WALLKEEP_FIELD(fields, QualityLevel);
    WALLKEEP_FIELD(fields, Level);
}

void InitFightFrameData::DescribeFields(FieldTable<InitFightFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, WinningStreak);
    WALLKEEP_FIELD(fields, LosingStreak);
    WALLKEEP_FIELD(fields, SkillCardLevelDefines);
    WALLKEEP_FIELD(fields, CurioDefines);
    WALLKEEP_FIELD(fields, FightingPets);
    WALLKEEP_FIELD(fields, TotalAttackForce);
}

void DiscardSkillCardFrameData::DescribeFields(FieldTable<DiscardSkillCardFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, CardLevelDefine);
}

void DrawSkillCardFrameData::DescribeFields(FieldTable<DrawSkillCardFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, SkillCardLevelDefines);
    // The choice is recorded by name, not as an index into the cards on offer.
    WALLKEEP_FIELD(fields, Chosen);
}

void DrawSkillCardLotteryFrameData::DescribeFields(
    FieldTable<DrawSkillCardLotteryFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, SkillCardLevelList);
    WALLKEEP_FIELD(fields, TakeList);
}

void CityWallBloodFrameData::DescribeFields(FieldTable<CityWallBloodFrameData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, Blood);
    WALLKEEP_FIELD(fields, MaxBlood);
}

} // namespace Wallkeep::Models
