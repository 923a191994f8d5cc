/*
 * Lists a skill card's own fields after those of the base record, marked for the client, the
 * database and SQL.
 */
#include "models/player/skill_card_record.h"

#include "base/record.h"

namespace Wallkeep::Models {

void SkillCardRecord::DescribeFields(FieldTable<SkillCardRecord>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    MarkSynced(WALLKEEP_PROPERTY(fields, Level));
    MarkSynced(WALLKEEP_PROPERTY(fields, UpPoint));
}

} // namespace Wallkeep::Models
