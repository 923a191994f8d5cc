#pragma once

#include <string>

#include "base/date_time.h"

namespace Wallkeep::inline Common2 {

bool IsInSameDay(DateTime time1, DateTime time2);

/// Weeks begin on Monday.
bool IsInSameWeek(DateTime time1, DateTime time2);

/// "2023-1": the year, and the number of the week plus `offset`. Week 1 is the first that lies
/// wholly in the year. In January, a number above 23 counts as a week of the year before.
std::string GetWeekOfYear(DateTime time, int offset, DayOfWeek firstDay);

} // namespace Wallkeep::inline Common2
