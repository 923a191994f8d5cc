/*
 * Enters the members of DamageFactor in its field table, where a new member needs its own line.
 */
#include "fight_core/actors/damage_type.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void DamageFactor::DescribeFields(FieldTable<DamageFactor>& fields) {
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, Value);
}

} // namespace Wallkeep::AppCore
