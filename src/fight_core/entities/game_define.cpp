/*
 * Lists the fields that the defines of fight entities share, which `EntityView` reads to build and
 * free the scene objects.
 */
#include "fight_core/entities/game_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void GameDefine::DescribeFields(FieldTable<GameDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, EntityTemplate);
    WALLKEEP_FIELD(fields, EntityComponents);
    // Both times may be 0 or less: `GiveBack` then frees at once, and `LetTemplateFreeItself` adds
    // no timer.
    WALLKEEP_FIELD(fields, DelayFreeSeconds).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, UseAutoFreeResource);
    WALLKEEP_FIELD(fields, AutoFreeWaitSeconds).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, TemplateRotation);
    WALLKEEP_FIELD(fields, TemplateScale);
    WALLKEEP_FIELD(fields, CreateTemplateInSimulator);
}

} // namespace Wallkeep::AppCore
