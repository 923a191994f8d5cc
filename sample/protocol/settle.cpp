/*
 * Builds each mode's result by copying fields from its report, with no checks and no state. The
 * overload is chosen by the report's type, which is how the game server's template reaches the
 * right one.
 */
#include "sample/protocol/settle.h"

namespace Wallkeep::Sample {

Models::ZiRidFightResultData Settle(const Models::ZiRidFightResultReportData& report) {
    // Two fields change their names on the way: LevelPassed becomes Survived, and GameDurationMs
    // becomes Duration, which is therefore in milliseconds.
    return {.FightId = report.FightId,
            .LevelName = report.LevelName,
            .Survived = report.LevelPassed,
            .KillCount = report.KillCount,
            .HasStar1 = report.HasStar1,
            .HasStar2 = report.HasStar2,
            .HasStar3 = report.HasStar3,
            .IsEscape = report.IsEscape,
            .Duration = report.GameDurationMs};
}

Models::DeadmanFightResultData Settle(const Models::DeadmanFightResultReportData& report) {
    return {.FightId = report.FightId,
            .LevelName = report.LevelName,
            .KillCount = report.KillCount,
            .TotalDamage = report.TotalDamage,
            .IsEscape = report.IsEscape};
}

Models::AbyssChallengeFightResultData Settle(
    const Models::AbyssChallengeFightResultReportData& report) {
    return {.FightId = report.FightId,
            .BeginLevelName = report.BeginLevelName,
            .LastPassedLevelName = report.LastPassedLevelName,
            .IsEscape = report.IsEscape};
}

} // namespace Wallkeep::Sample
