/*
 * Registers, for the serializer, the fields of the fight reports sent to the server and of the
 * settlements that come back, with one pair of structs for each of three modes. Every method
 * switches its table to integer keys before it adds fields, so a field is known by its place in
 * the list and not by its name. Inserting, moving or removing a line therefore changes what the
 * later places mean to the other end. A report and its settlement are numbered independently, even
 * where field names match.
 */
#include "models/fight/fight_results.h"

#include "base/record.h"

namespace Wallkeep::Models {

void ZiRidFightResultReportData::DescribeFields(FieldTable<ZiRidFightResultReportData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, LevelName);
    WALLKEEP_FIELD(fields, ProfitExtraMultiplier);
    WALLKEEP_FIELD(fields, LevelPassed);
    WALLKEEP_FIELD(fields, GameDurationMs);
    WALLKEEP_FIELD(fields, HasStar1);
    WALLKEEP_FIELD(fields, HasStar2);
    WALLKEEP_FIELD(fields, HasStar3);
    WALLKEEP_FIELD(fields, Missions);
    // The set can be unset, but its line still holds the tenth place, and the six fields below
    // count on it.
    WALLKEEP_FIELD(fields, ChosenSkillCards);
    WALLKEEP_FIELD(fields, IsEscape);
    WALLKEEP_FIELD(fields, ActicvedCurioes);
    // Thirteenth here but fifth in `ZiRidFightResultData`: a place number means nothing without
    // its struct.
    WALLKEEP_FIELD(fields, KillCount);
    WALLKEEP_FIELD(fields, SkillCardsLevel);
    WALLKEEP_FIELD(fields, KillMonsters);
    WALLKEEP_FIELD(fields, DropGroups);
}

void DeadmanFightResultReportData::DescribeFields(
    FieldTable<DeadmanFightResultReportData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, LevelName);
    WALLKEEP_FIELD(fields, IsEscape);
    WALLKEEP_FIELD(fields, KillCount);
    WALLKEEP_FIELD(fields, ChosenSkillCards);
    WALLKEEP_FIELD(fields, SkillCardsLevel);
    WALLKEEP_FIELD(fields, ActicvedCurioes);
    WALLKEEP_FIELD(fields, TotalDamage);
    WALLKEEP_FIELD(fields, GameDurationMs);
    WALLKEEP_FIELD(fields, ProfitExtraMultiplier);
}

// The first four places agree with those of `AbyssChallengeFightResultData`. The fifth is
// `GameDurationMs` here and `AwardsResult` there, so neither can be read as the other.
void AbyssChallengeFightResultReportData::DescribeFields(
    FieldTable<AbyssChallengeFightResultReportData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, BeginLevelName);
    WALLKEEP_FIELD(fields, LastPassedLevelName);
    WALLKEEP_FIELD(fields, IsEscape);
    WALLKEEP_FIELD(fields, GameDurationMs);
    WALLKEEP_FIELD(fields, ChosenSkillCards);
    WALLKEEP_FIELD(fields, Missions);
    WALLKEEP_FIELD(fields, ActicvedCurioes);
    WALLKEEP_FIELD(fields, MonsterBuffs);
}

void ZiRidFightResultData::DescribeFields(FieldTable<ZiRidFightResultData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, LevelName);
    WALLKEEP_FIELD(fields, AwardsResult);
    WALLKEEP_FIELD(fields, Survived);
    WALLKEEP_FIELD(fields, KillCount);
    WALLKEEP_FIELD(fields, HasStar1);
    WALLKEEP_FIELD(fields, HasStar2);
    WALLKEEP_FIELD(fields, HasStar3);
    WALLKEEP_FIELD(fields, IsEscape);
    WALLKEEP_FIELD(fields, Duration);
    WALLKEEP_FIELD(fields, PassedWaveCount);
}

void DeadmanFightResultData::DescribeFields(FieldTable<DeadmanFightResultData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, LevelName);
    WALLKEEP_FIELD(fields, AwardsResult);
    WALLKEEP_FIELD(fields, KillCount);
    WALLKEEP_FIELD(fields, TotalDamage);
    // Sixth here, although `DeadmanFightResultReportData` has it third.
    WALLKEEP_FIELD(fields, IsEscape);
}

void AbyssChallengeFightResultData::DescribeFields(
    FieldTable<AbyssChallengeFightResultData>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, BeginLevelName);
    WALLKEEP_FIELD(fields, LastPassedLevelName);
    WALLKEEP_FIELD(fields, IsEscape);
    WALLKEEP_FIELD(fields, AwardsResult);
}

} // namespace Wallkeep::Models
