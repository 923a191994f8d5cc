/*
 * Looks up the definition that a codex entry's character names, and lists the entry's fields.
 */
#include "models/player/stone_codex.h"

#include "base/record.h"
#include "common/defines/define_manager.h"
#include "models/defines/character_define.h"

namespace Wallkeep::Models {

std::shared_ptr<const CharacterDefine> StoneCodex::GetCharacterDefine() const {
    // Looked up anew at each call, so no stored pointer has to follow `_character`.
    return DefineManager::Instance().GetDefine<CharacterDefine>(_character.value_or(""));
}

void StoneCodex::DescribeFields(FieldTable<StoneCodex>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, Id));
    MarkSynced(WALLKEEP_PROPERTY(fields, Character));
    // Derived from `Character`, so it carries no mark.
    fields.Property<&StoneCodex::GetCharacterDefine>("CharacterDefine");
    MarkSynced(WALLKEEP_PROPERTY(fields, CharacterValue));
    MarkSynced(WALLKEEP_PROPERTY(fields, ActiveState));
}

} // namespace Wallkeep::Models
