/*
 * Registers an assist's effects, buffs and parameters with the field table, after the fields of
 * the base define.
 */
#include "fight_core/definitions/assist_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void AssistDefine::DescribeFields(FieldTable<AssistDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, CharacterEffects);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, FloatParams);
    WALLKEEP_FIELD(fields, StringParams);
}

} // namespace Wallkeep::AppCore
