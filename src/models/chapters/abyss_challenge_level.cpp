/*
 * Maps chapter and level records to named fields, with ranges on the numbers that must not be
 * negative, and answers two small queries: a level by its position and a level's displayed title.
 */
#include "models/chapters/abyss_challenge_level.h"

#include <limits>

#include "base/format.h"
#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::Models {

const AbyssChallengeLevel* AbyssChallengeChapter::GetLevelByIndex(int index) const {
    // `std::ssize` is signed, so both sides compare as signed numbers. With 3 levels, index 2
    // gives the last one, while 3 and -1 give null.
    return index >= 0 && index < std::ssize(Levels) ? Levels[index] : nullptr;
}

std::string AbyssChallengeLevel::GetTitle() const {
    // The translated text serves as a format pattern. `Index` counts from 0 and players see it
    // from 1, so the first level shows 1.
    return Format(Translator::Instance().Translate(TitleKey), Index + 1);
}

void AbyssChallengeChapter::DescribeFields(FieldTable<AbyssChallengeChapter>& fields) {
    // Adds the fields described by `IChapter`, so that one table covers the whole chapter.
    fields.Base<IChapter>();
    WALLKEEP_FIELD(fields, Category);
    WALLKEEP_FIELD(fields, ProgressRecordMission);
    WALLKEEP_FIELD(fields, UnlockMission);
    WALLKEEP_FIELD(fields, TimesMission);
    WALLKEEP_FIELD(fields, DailyAwardId);
}

void AbyssChallengeLevel::DescribeFields(FieldTable<AbyssChallengeLevel>& fields) {
    WALLKEEP_FIELD(fields, Name);
    // Spelled out because the field's name differs from the member's: "Title" holds a translation
    // key, which `GetTitle` turns into the text.
    fields.Add("Title", &AbyssChallengeLevel::TitleKey);
    WALLKEEP_FIELD(fields, ChapterName);
    WALLKEEP_FIELD(fields, MapName);
    WALLKEEP_FIELD(fields, SceneName);
    WALLKEEP_FIELD(fields, Bgm);
    WALLKEEP_FIELD(fields, SettlementHandlers);
    WALLKEEP_FIELD(fields, PlotActor);
    WALLKEEP_FIELD(fields, NormalSpawnerName);
    // The upper bound is the type's own maximum, so in effect only negative counts fall outside; 0
    // is allowed.
    WALLKEEP_FIELD(fields, NormalSpawnerCount).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, EliteSpawnerName);
    WALLKEEP_FIELD(fields, EliteSpawnerCount).Within(0, std::numeric_limits<int>::max());
    // 0 is over at once; a negative limit would be too, and would price the levels at nothing.
    WALLKEEP_FIELD(fields, TimeLimit).Within(0, std::numeric_limits<int>::max());
    // Every row of the spawn grid has a cell for each column.
    WALLKEEP_FIELD(fields, Columns).Within(0, 1000);
    WALLKEEP_FIELD(fields, ColumnWidth);
    WALLKEEP_FIELD(fields, Spacing);
    // 0 reads as 1; below it a monster's blood, attack or defence would turn negative.
    WALLKEEP_FIELD(fields, BloodMultiple).Within(0, std::numeric_limits<float>::max());
    // The upper bound is the largest finite float, which leaves infinity outside the range as well
    // as negative factors.
    WALLKEEP_FIELD(fields, AttackForceMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, BaseDefenseMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, MonsterBuffLottery);
    WALLKEEP_FIELD(fields, MonsterBuffsGroup);
    WALLKEEP_FIELD(fields, DerivativeLotteryProbability);
    WALLKEEP_FIELD(fields, EventLotteryProbability);
    WALLKEEP_FIELD(fields, EventLottery);
    WALLKEEP_FIELD(fields, Awards);
}

} // namespace Wallkeep::Models
