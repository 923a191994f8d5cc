/*
 * Stamps the unlock time when a mission's state changes, and registers which properties are
 * synchronised and which go to the database.
 */
#include "models/player/mission_record.h"

#include "base/record.h"
#include "common/sync/sync_attributes.h"

namespace Wallkeep::Models {

void MissionRecord::SetState(MissionState value) {
    // A subscriber called from `Assign` may release the last other reference to this record, and
    // the code below still uses it. `lock` gives null, without throwing, when no shared pointer
    // owns the record.
    const auto keepAlive = weak_from_this().lock();
    if (Assign(_state, value, {"State"}) && value == MissionState::Unlocked) {
        // A subscriber may have moved the state on already.
        SetUnlockTime(_state == MissionState::Unlocked ? DateTime::Now() : DateTime());
    }
}

void MissionRecord::DescribeFields(FieldTable<MissionRecord>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    MarkSynced(WALLKEEP_PROPERTY(fields, State));
    MarkSynced(WALLKEEP_PROPERTY(fields, Progress));
    MarkSynced(WALLKEEP_PROPERTY(fields, FinishTimes));
    // The two times carry database attributes in place of the sync mark.
    WALLKEEP_PROPERTY(fields, UnlockTime).With(DbSyncMemberAttribute(), SqlParameterAttribute());
    WALLKEEP_PROPERTY(fields, ProgressTime)
        .With(DbSyncMemberAttribute(), SqlParameterAttribute())
        .Transient();
}

} // namespace Wallkeep::Models
