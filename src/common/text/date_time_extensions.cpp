/*
 * Works on whole days counted from the calendar's first day, so the time of day never matters. The
 * week functions both rest on the day number at which a week starts: equal starts mean the same
 * week, and the distance from 1 January gives the number.
 */
#include "common/text/date_time_extensions.h"

#include "base/format.h"
#include "base/numerics.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr int DaysPerWeek = 7;
constexpr int LastWeekThatJanuaryOwns = 23;

std::int64_t DayNumberOf(DateTime time) {
    return time.GetTicks() / TimeSpan::TicksPerDay;
}

/// A day number, which is negative for a week that began before the calendar did.
std::int64_t StartOfWeek(DateTime time, DayOfWeek firstDay) {
    // Adding 7 before the remainder keeps it from going negative: a difference of -1 gives 6 days
    // into the week.
    const int daysIntoWeek =
        (ToUnderlying(time.GetDayOfWeek()) - ToUnderlying(firstDay) + DaysPerWeek) % DaysPerWeek;
    return DayNumberOf(time) - daysIntoWeek;
}

/// A week belongs to the year in which it starts.
int WeekNumberOf(DateTime time, DayOfWeek firstDay) {
    constexpr int DaysInYearZero = 366;
    const std::int64_t start = StartOfWeek(time, firstDay);
    // No `DateTime` can hold a negative day, so 1 January of year zero is taken as day -366: a
    // start of -1 gives 365 / 7 + 1 = 53.
    const std::int64_t newYear =
        start < 0 ? -DaysInYearZero
                  : DayNumberOf(DateTime(DateTime(start * TimeSpan::TicksPerDay).GetYear(), 1, 1));
    return static_cast<int>(start - newYear) / DaysPerWeek + 1;
}

} // namespace

bool IsInSameDay(DateTime time1, DateTime time2) {
    return DayNumberOf(time1) == DayNumberOf(time2);
}

bool IsInSameWeek(DateTime time1, DateTime time2) {
    return StartOfWeek(time1, DayOfWeek::Monday) == StartOfWeek(time2, DayOfWeek::Monday);
}

std::string GetWeekOfYear(DateTime time, int offset, DayOfWeek firstDay) {
    const int week = WrappingAdd(WeekNumberOf(time, firstDay), offset);
    // With weeks from Monday, 1 January 2023 lies in the week of 26 December, which is number 52,
    // so offset 0 gives "2022-52".
    const bool isOfLastYear = time.GetMonth() == 1 && week > LastWeekThatJanuaryOwns;
    return Format("{0}-{1}", time.GetYear() - (isOfLastYear ? 1 : 0), week);
}

} // namespace Wallkeep::inline Common2
