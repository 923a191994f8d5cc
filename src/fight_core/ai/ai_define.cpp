/*
 * Lists the fields of `AIDefine` for the field table, after those of `GameDefine`, and holds both
 * think intervals to the same range of seconds.
 */
#include "fight_core/ai/ai_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void AIDefine::DescribeFields(FieldTable<AIDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, ThinkInterval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, MaxThinkInterval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, FloatParams);
    WALLKEEP_FIELD(fields, StringParams);
}

} // namespace Wallkeep::AppCore
