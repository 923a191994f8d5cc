/*
 * Lists the fields of one run-wide effect and of the bundle, whose two lists keep run-wide effects
 * apart from those on characteristics.
 */
#include "fight_core/definitions/game_effect.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void GameEffectData::DescribeFields(FieldTable<GameEffectData>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, Value);
    WALLKEEP_FIELD(fields, Style);
}

void GameDataEffect::DescribeFields(FieldTable<GameDataEffect>& fields) {
    WALLKEEP_FIELD(fields, GameEffects);
    WALLKEEP_FIELD(fields, CharacterEffects);
}

} // namespace Wallkeep::AppCore
