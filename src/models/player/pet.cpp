/*
 * Registers a pet's id, definition name and quality level as synchronised properties, after the
 * base record's own.
 */
#include "models/player/pet.h"

#include "base/record.h"

namespace Wallkeep::Models {

void Pet::DescribeFields(FieldTable<Pet>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, Id));
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    MarkSynced(WALLKEEP_PROPERTY(fields, QualityLevel));
}

} // namespace Wallkeep::Models
