#pragma once

#include <cstdint>
#include <vector>

#include "common/messaging/command.h"

// The messages of lock-step frame synchronisation. `RegisterTypes` gives them their ids.
namespace Wallkeep::inline Common2 {

/// One user's command, stamped with the logic frame in which it takes effect.
struct FrameSyncPackage {
    std::uint32_t FrameId = 0;
    std::int32_t UserId = 0;
    Common2::Command Command;

    static void DescribeFields(FieldTable<FrameSyncPackage>& fields);
};

/// Sends a command of the local player.
struct AddFrameSyncCommandMsg {
    Common2::Command Command;

    static void DescribeFields(FieldTable<AddFrameSyncCommandMsg>& fields);
};

/// The past packages of a fight being restored, to be replayed up to `FrameId`.
struct RestoreFrameSyncPackagesMsg {
    std::uint32_t FrameId = 0;
    std::vector<FrameSyncPackage> PastPackages;

    static void DescribeFields(FieldTable<RestoreFrameSyncPackagesMsg>& fields);
};

struct NotifyRestoreFrameSyncPackagesCompletedMsg {
    static void DescribeFields(FieldTable<NotifyRestoreFrameSyncPackagesCompletedMsg>& fields);
};

/// The packages of one frame.
struct NotifyCurrentFrameSyncPackagesMsg {
    std::uint32_t FrameId = 0;
    std::vector<FrameSyncPackage> Packages;

    static void DescribeFields(FieldTable<NotifyCurrentFrameSyncPackagesMsg>& fields);
};

/// Identifies the fight that is being restored.
struct LogicFrameFightRestoreSyncDataMsg {
    std::int64_t FightId = 0;
    std::int32_t StateId = 0;
    std::int32_t LogicRandomSeed = 0;

    static void DescribeFields(FieldTable<LogicFrameFightRestoreSyncDataMsg>& fields);
};

} // namespace Wallkeep::inline Common2
