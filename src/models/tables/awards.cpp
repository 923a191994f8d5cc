/*
 * Picks the drop group for a moment of a level, and lists the fields of the award rows.
 */
#include "models/tables/awards.h"

#include "base/checks.h"
#include "base/record.h"

namespace Wallkeep::Models {

// The result refers into `groups`, whose rows must outlive it.
const std::string& StageDropGroup::GetDropGroupNameByDuration(
    std::span<const StageDropGroup> groups, int seconds) {
    for (const StageDropGroup& group : groups) {
        // With windows 0 to 60 and 60 to 120, second 60 takes the second window. Where windows
        // overlap, the earlier row wins.
        if (group.StartTime <= seconds && seconds < group.EndTime) {
            return group.DropGroupName;
        }
    }
    // Without groups the index is -1, which `At` rejects.
    return At(groups, std::ssize(groups) - 1).DropGroupName;
}

void LevelAward::DescribeFields(FieldTable<LevelAward>& fields) {
    WALLKEEP_FIELD(fields, AwardName);
    WALLKEEP_FIELD(fields, Amount);
}

void DynAward::DescribeFields(FieldTable<DynAward>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, DefineName);
    WALLKEEP_FIELD(fields, Amount);
}

void StageDropGroup::DescribeFields(FieldTable<StageDropGroup>& fields) {
    WALLKEEP_FIELD(fields, StartTime);
    WALLKEEP_FIELD(fields, EndTime);
    WALLKEEP_FIELD(fields, DropGroupName);
}

} // namespace Wallkeep::Models
