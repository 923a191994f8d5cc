/*
 * Registers the fields of a curio, of its levels and of the artifacts that a level requires. A
 * curio lists its levels by name, and each level names its curio in turn.
 */
#include "models/defines/custom_curio_define.h"

#include "base/record.h"

namespace Wallkeep::Models {

void CustomCurioDefine::DescribeFields(FieldTable<CustomCurioDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, Order);
    WALLKEEP_FIELD(fields, QualityType);
    WALLKEEP_FIELD(fields, Levels);
}

// Has no `Base` call, unlike its neighbours: a requirement is a plain part of a level, not a
// `Define`.
void CurioRequireItem::DescribeFields(FieldTable<CurioRequireItem>& fields) {
    WALLKEEP_FIELD(fields, Artifact);
    WALLKEEP_FIELD(fields, Level);
}

void CustomCurioLevelDefine::DescribeFields(FieldTable<CustomCurioLevelDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, CollapsedDescription);
    WALLKEEP_FIELD(fields, Curio);
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, RequireItems);
}

} // namespace Wallkeep::Models
