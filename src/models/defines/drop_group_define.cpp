/*
 * Registers the fields of a drop group, which refers to its drops by name, after those of
 * `Define`.
 */
#include "models/defines/drop_group_define.h"

#include "base/record.h"

namespace Wallkeep::Models {

void DropGroupDefine::DescribeFields(FieldTable<DropGroupDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, Drops);
    WALLKEEP_FIELD(fields, Scheme);
}

} // namespace Wallkeep::Models
