#include "fight_core/characters/character_effect_data.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void CharacterEffectData::DescribeFields(FieldTable<CharacterEffectData>& fields) {
    WALLKEEP_FIELD(fields, Section);
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, Value);
    WALLKEEP_FIELD(fields, Style);
}

} // namespace Wallkeep::AppCore
