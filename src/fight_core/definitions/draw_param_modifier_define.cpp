/*
 * Lists the fields of a draw modifier, taking in those of its base `Define` before its own three.
 */
#include "fight_core/definitions/draw_param_modifier_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void DrawParamModifierDefine::DescribeFields(FieldTable<DrawParamModifierDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, Priority);
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, Probability);
}

} // namespace Wallkeep::AppCore
