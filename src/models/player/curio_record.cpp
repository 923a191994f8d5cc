/*
 * Registers a curio's definition name and level as synchronised properties, after those of the
 * base record.
 */
#include "models/player/curio_record.h"

#include "base/record.h"

namespace Wallkeep::Models {

void CurioRecord::DescribeFields(FieldTable<CurioRecord>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    MarkSynced(WALLKEEP_PROPERTY(fields, Level));
}

} // namespace Wallkeep::Models
