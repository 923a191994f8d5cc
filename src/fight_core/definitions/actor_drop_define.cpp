/*
 * Registers the three fields that a drop has beyond those of the base define, which come first.
 */
#include "fight_core/definitions/actor_drop_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void ActorDropDefine::DescribeFields(FieldTable<ActorDropDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, Amount);
    WALLKEEP_FIELD(fields, Buff);
    WALLKEEP_FIELD(fields, Scheme);
}

} // namespace Wallkeep::AppCore
