/*
 * Lists the fields of each message, and of the package that two of them contain, for the field
 * tables. Every table switches to integer keys before it adds a field. No key is written out, so
 * the order of the lines should be treated as part of the format.
 */
#include "common/serialization/frame_sync_messages.h"

namespace Wallkeep::inline Common2 {

void FrameSyncPackage::DescribeFields(FieldTable<FrameSyncPackage>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FrameId);
    WALLKEEP_FIELD(fields, UserId);
    WALLKEEP_FIELD(fields, Command);
}

void AddFrameSyncCommandMsg::DescribeFields(FieldTable<AddFrameSyncCommandMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, Command);
}

void RestoreFrameSyncPackagesMsg::DescribeFields(FieldTable<RestoreFrameSyncPackagesMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FrameId);
    // Each element is described by the table of `FrameSyncPackage` and brings its own `FrameId`
    // besides the message's.
    WALLKEEP_FIELD(fields, PastPackages);
}

void NotifyRestoreFrameSyncPackagesCompletedMsg::DescribeFields(
    FieldTable<NotifyRestoreFrameSyncPackagesCompletedMsg>& fields) {
    // There are no fields to add: the message conveys nothing beyond its type.
    fields.UseIntegerKeys();
}

void NotifyCurrentFrameSyncPackagesMsg::DescribeFields(
    FieldTable<NotifyCurrentFrameSyncPackagesMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FrameId);
    WALLKEEP_FIELD(fields, Packages);
}

void LogicFrameFightRestoreSyncDataMsg::DescribeFields(
    FieldTable<LogicFrameFightRestoreSyncDataMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, FightId);
    WALLKEEP_FIELD(fields, StateId);
    WALLKEEP_FIELD(fields, LogicRandomSeed);
}

} // namespace Wallkeep::inline Common2
