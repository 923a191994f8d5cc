/*
 * Lists, for each record of the card-draw tuning, the members that its field table holds.
 * `DrawCardWeightMisc` gathers the others that weigh draws: its lists hold quality, streak and
 * fighting-time records, each with its own description here. A member without a line in its
 * function gets no entry in the table, so a new one needs a line here as well as in the struct.
 */
#include "fight_core/definitions/draw_card_config.h"

#include <limits>

#include "base/record.h"

namespace Wallkeep::AppCore {

void QualityWeight::DescribeFields(FieldTable<QualityWeight>& fields) {
    WALLKEEP_FIELD(fields, Quality);
    WALLKEEP_FIELD(fields, Weight);
}

void StreakWeightEffect::DescribeFields(FieldTable<StreakWeightEffect>& fields) {
    WALLKEEP_FIELD(fields, Enable);
    WALLKEEP_FIELD(fields, Count);
    WALLKEEP_FIELD(fields, GameEffect);
}

void FightingTimeWeightEffect::DescribeFields(FieldTable<FightingTimeWeightEffect>& fields) {
    WALLKEEP_FIELD(fields, Enable);
    WALLKEEP_FIELD(fields, StartTimeSec);
    WALLKEEP_FIELD(fields, EndTimeSec);
    WALLKEEP_FIELD(fields, GameEffect);
}

void DrawCardWeightMisc::DescribeFields(FieldTable<DrawCardWeightMisc>& fields) {
    WALLKEEP_FIELD(fields, DoubleCardWeight);
    WALLKEEP_FIELD(fields, EnableCrashIntensifyCardLevel);
    WALLKEEP_FIELD(fields, AddCrashIntensifyCardCount);
    WALLKEEP_FIELD(fields, DrawCardRefreshCount);
    // 0 prices no level (said where the file is checked); below it a level would cost no end.
    WALLKEEP_FIELD(fields, DrawCardIntervalSecond).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, IntensifyCardPoolBaseWeight);
    WALLKEEP_FIELD(fields, IntensifyCardPoolMaxWeight);
    WALLKEEP_FIELD(fields, IntensifyCardPoolWeightGrowth);
    WALLKEEP_FIELD(fields, ABCardPoolsTotalWeight);
    WALLKEEP_FIELD(fields, DelayUpgradeMs);
    WALLKEEP_FIELD(fields, QualityBaseWeights);
    // Wins and losses share one record type, so a change to the fields of `StreakWeightEffect`
    // reaches both lists.
    WALLKEEP_FIELD(fields, WinningStreakEffects);
    WALLKEEP_FIELD(fields, LosingStreakEffects);
    WALLKEEP_FIELD(fields, FightingTimeEffects);
}

void SKillCardWeightFactor::DescribeFields(FieldTable<SKillCardWeightFactor>& fields) {
    WALLKEEP_FIELD(fields, SKillCardName);
    WALLKEEP_FIELD(fields, Factor);
}

void LevelEventCardGuarantee::DescribeFields(FieldTable<LevelEventCardGuarantee>& fields) {
    WALLKEEP_FIELD(fields, SpecificLevel);
    // The effects stand in the record itself, whereas the streak and fighting-time entries only
    // name a bundle.
    WALLKEEP_FIELD(fields, GameEffects);
}

} // namespace Wallkeep::AppCore
