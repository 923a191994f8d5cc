/*
 * Lists the fields that player records share, and puts the client, database and SQL marks on a
 * field in one call.
 */
#include "models/player/player_record.h"

#include "base/record.h"
#include "common/sync/sync_attributes.h"

namespace Wallkeep::Models {

void PlayerRecord::DescribeFields(FieldTable<PlayerRecord>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_PROPERTY(fields, SyncId).With(ClientSyncMemberAttribute());
    MarkSynced(WALLKEEP_PROPERTY(fields, UserId));
    // Derived from the user id, so it is listed without a mark of its own.
    fields.Property<&PlayerRecord::GetDbHashCode>("DbHashCode");
}

void PlayerRecord::MarkSynced(FieldInfo& field) {
    field.With(ClientSyncMemberAttribute(), DbSyncMemberAttribute(), SqlParameterAttribute());
}

} // namespace Wallkeep::Models
