/*
 * Registers a link define's single field, its bounded duration, after those of the base define.
 */
#include "fight_core/links/link_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void LinkDefine::DescribeFields(FieldTable<LinkDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, Duration).Within(ShortestDefineSeconds, LongestDefineSeconds);
}

} // namespace Wallkeep::AppCore
