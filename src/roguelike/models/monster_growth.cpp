/*
 * Registers both ratios in the field table, so that a row can fill them.
 */
#include "roguelike/models/monster_growth.h"

#include "base/record.h"

namespace Wallkeep::DuruderuzOdov {

void MonsterGrowth::DescribeFields(FieldTable<MonsterGrowth>& fields) {
    WALLKEEP_FIELD(fields, ImpactRatio);
    WALLKEEP_FIELD(fields, RadiusRatio);
}

} // namespace Wallkeep::DuruderuzOdov
