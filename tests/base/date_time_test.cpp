/*
 * Checks dates, spans and the stopwatch against known tick counts and texts, where a tick is 100
 * nanoseconds. Tests that need the current time or a local offset install a manual clock, so their
 * results do not depend on the machine.
 */
#include "base/date_time.h"

#include "base/exception.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

using DateTimeTest = ProcessTest;

TEST_F(DateTimeTest, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime());
    EXPECT_EQ(DateTime(1970, 1, 1).GetTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToIsoString(), "9999-12-31T23:59:59.9999999");

    // 79,999 ticks are 7.9999 milliseconds, and the text shows .007: fractions are cut off, not
    // rounded.
    const DateTime time = DateTime(2024, 2, 29, 8, 5, 0) + TimeSpan{79'999};
    EXPECT_EQ(time.GetDayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(time.ToString(), "2024/2/29 8:05:00");
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 08:05:00.007");

    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    // 257 would turn into month 1 if it were narrowed to a byte before the range check.
    EXPECT_THROW(DateTime(2023, 257, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime() - TimeSpan{1}, ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromSeconds(INT64_MAX), OverflowException);
}

TEST_F(DateTimeTest, ReadsAndWritesIsoText) {
    ManualClock::Install();
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-09", "2024-03-09T00:00:00"},
        {"2024-03-09 10:20", "2024-03-09T10:20:00"},
        {"2024-03-09T10:20:30.250Z", "2024-03-09T10:20:30.25Z"},
        {"2024-03-09T20:00:00-01:30", "2024-03-10T05:30:00+08:00"},
    };
    // A text with an offset is converted to local time: 20:00 at -01:30 is 21:30 UTC, which is
    // 05:30 the next day at +08:00. A text with Z stays UTC, and one with neither gets no suffix.
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(DateTime::TryParse(text).value().ToIsoString(), written);
    }
    for (const char* text : {"", "2024-02-30", "2024-03-09T24:00:00", "2024-03-09T10:20:30.",
                             "2024-03-09x", "99999999999999-01-01"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(TimeSpan, ReadsAndWritesText) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "00:00:00"},
        {-15'000'000, "-00:00:01.5000000"},
        {937'840'000'000, "1.02:03:04"},
        {INT64_MAX, "10675199.02:48:05.4775807"},
    };
    // For example, 937,840,000,000 ticks are 93,784 seconds: one day of 86,400 and 7,384 more, or
    // 02:03:04.
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(TimeSpan{ticks}.ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), TimeSpan{ticks});
    }
    EXPECT_FALSE(TimeSpan::TryParse("10675199.02:48:05.4775808"));
}

TEST_F(DateTimeTest, AStopwatchIgnoresTheWallClockAndPauses) {
    ManualClock& clock = ManualClock::Install();
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 1, 20));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());

    Stopwatch stopwatch = Stopwatch::StartNew();
    clock.AdvanceMilliseconds(30);
    // Setting the wall clock back by years must not reach the stopwatch. The 500 ms pass while it
    // is stopped, leaving 30 + 3.
    clock.SetUtcNow(DateTime(2000, 1, 1));
    stopwatch.Stop();
    clock.AdvanceMilliseconds(500);
    stopwatch.Start();
    clock.AdvanceMilliseconds(3);
    EXPECT_EQ(stopwatch.GetElapsedMilliseconds(), 33);
}

} // namespace
} // namespace Wallkeep
