/*
 * Looks up the definitions behind an artifact's current and pending characters, and registers its
 * properties with those to be synchronised marked.
 */
#include "models/player/artifact_record.h"

#include "base/record.h"
#include "common/defines/define_manager.h"
#include "models/defines/character_define.h"

namespace Wallkeep::Models {

std::shared_ptr<const CharacterDefine> ArtifactRecord::GetCharacterDefine() const {
    // An unset name is looked up as an empty one, so the optional is not dereferenced.
    return DefineManager::Instance().GetDefine<CharacterDefine>(_character.value_or(""));
}

std::shared_ptr<const CharacterDefine> ArtifactRecord::GetPendingCharacterDefine() const {
    return DefineManager::Instance().GetDefine<CharacterDefine>(_pendingCharacter.value_or(""));
}

void ArtifactRecord::DescribeFields(FieldTable<ArtifactRecord>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    MarkSynced(WALLKEEP_PROPERTY(fields, Level));
    MarkSynced(WALLKEEP_PROPERTY(fields, Character));
    // Left unmarked because it is derived: the synchronised `Character` is enough for the other
    // side to look the definition up. The same holds for `PendingCharacterDefine` below.
    fields.Property<&ArtifactRecord::GetCharacterDefine>("CharacterDefine");
    MarkSynced(WALLKEEP_PROPERTY(fields, CharacterValue));
    MarkSynced(WALLKEEP_PROPERTY(fields, HasPending));
    MarkSynced(WALLKEEP_PROPERTY(fields, PendingLevel));
    MarkSynced(WALLKEEP_PROPERTY(fields, PendingCharacter));
    fields.Property<&ArtifactRecord::GetPendingCharacterDefine>("PendingCharacterDefine");
    MarkSynced(WALLKEEP_PROPERTY(fields, PendingCharacterValue));
    MarkSynced(WALLKEEP_PROPERTY(fields, CertainCount));
}

} // namespace Wallkeep::Models
