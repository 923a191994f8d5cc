#pragma once

#include <span>
#include <string>

#include "models/fwd.h"

namespace Wallkeep::Models {

/// An award that a level promises.
struct LevelAward {
    std::string AwardName;
    int Amount = 0;

    static void DescribeFields(FieldTable<LevelAward>& fields);
};

/// An award that a result grants.
struct DynAward {
    std::string DefineName;
    int Amount = 0;

    bool operator==(const DynAward&) const = default;

    static void DescribeFields(FieldTable<DynAward>& fields);
};

/// The drop group of one time window of a level.
struct StageDropGroup {
    /// In seconds; the start belongs to the window and the end does not.
    int StartTime = 0;
    int EndTime = 0;
    std::string DropGroupName;

    /// The group of the first window that holds `seconds`, else of the last window. Throws
    /// `ArgumentOutOfRangeException` when there is none.
    static const std::string& GetDropGroupNameByDuration(std::span<const StageDropGroup> groups,
                                                         int seconds);

    static void DescribeFields(FieldTable<StageDropGroup>& fields);
};

} // namespace Wallkeep::Models
