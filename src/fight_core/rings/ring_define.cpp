/*
 * Registers the fields of a ring's definition in a field table, on top of those that its base
 * GameDefine describes, so both sets share one table.
 */
#include "fight_core/rings/ring_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void RingDefine::DescribeFields(FieldTable<RingDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, BeginRadius);
    WALLKEEP_FIELD(fields, EndRadius);
    WALLKEEP_FIELD(fields, Speed);
    WALLKEEP_FIELD(fields, MaxTimes);
    WALLKEEP_FIELD(fields, ZoomInEffectRes);
    WALLKEEP_FIELD(fields, ZoomOutEffectRes);
    WALLKEEP_FIELD(fields, RemoveOnMove);
    WALLKEEP_FIELD(fields, RemoveOnDamage);
}

} // namespace Wallkeep::AppCore
