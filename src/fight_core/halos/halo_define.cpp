/*
 * Registers a halo define's fields in a field table, after those of its base.
 */
#include "fight_core/halos/halo_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

// A new member needs its own line here to be in the table. Both times share the same bounds, while
// radius and frame count are given none.
void HaloDefine::DescribeFields(FieldTable<HaloDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, Duration).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, Radius);
    WALLKEEP_FIELD(fields, TargetType);
    WALLKEEP_FIELD(fields, UnionType);
    WALLKEEP_FIELD(fields, FrameCount);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, RemoveOnDead);
    WALLKEEP_FIELD(fields, Dart);
    WALLKEEP_FIELD(fields, DelayTriggerTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DelaySkill);
}

} // namespace Wallkeep::AppCore
