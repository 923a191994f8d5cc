/*
 * Registers the fields that describe an effect on a characteristic, after those inherited from
 * `Define`, so that a record can fill them by name.
 */
#include "models/defines/character_define.h"

#include "base/record.h"

namespace Wallkeep::Models {

void CharacterDefine::DescribeFields(FieldTable<CharacterDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, EffectSection);
    WALLKEEP_FIELD(fields, EffectName);
    WALLKEEP_FIELD(fields, EffectStyle);
    WALLKEEP_FIELD(fields, DisplayFactor);
}

} // namespace Wallkeep::Models
