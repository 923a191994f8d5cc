#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep {

/// A signed duration in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // These throw `OverflowException` for a duration that the ticks cannot hold.
    static TimeSpan FromMilliseconds(std::int64_t milliseconds);
    static TimeSpan FromSeconds(std::int64_t seconds);
    static TimeSpan FromMinutes(std::int64_t minutes);
    static TimeSpan FromHours(std::int64_t hours);
    static TimeSpan FromDays(std::int64_t days);

    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    // The whole forms round toward zero.
    std::int64_t GetWholeMilliseconds() const { return Ticks / TicksPerMillisecond; }
    std::int64_t GetWholeSeconds() const { return Ticks / TicksPerSecond; }
    double GetTotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double GetTotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }

    /// `[-][d.]hh:mm:ss[.fffffff]`, with the days and the fraction only when they are not zero.
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;

    std::int64_t Ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An instant of the Gregorian years 1 to 9999, in ticks of 100 ns since 0001-01-01, which is also
/// the default. Comparison and subtraction ignore the kind. Leaving the range throws
/// `ArgumentOutOfRangeException`.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The readings of the installed clock; see `base/clock.h`.
    static DateTime Now();
    static DateTime UtcNow();

    /// 1970-01-01 00:00:00.
    static DateTime UnixEpoch(DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValidDate(int year, int month, int day);

    /// Reads ISO 8601: a date, then optionally a time, a fraction and a zone. "Z" gives a universal
    /// time, and an offset gives the same instant in local time.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t GetTicks() const { return _ticks; }
    DateTimeKind GetKind() const { return _kind; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    DayOfWeek GetDayOfWeek() const;
    /// The midnight that began this day.
    DateTime GetDate() const;
    TimeSpan GetTimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }

    // Each takes an unspecified kind to be the other one, and stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The general form of zh-CN: "2024/3/9 8:05:00".
    std::string ToString() const;
    /// In `pattern`, a run of y, M, d, H, m or s is that field, zero-padded to the run's length,
    /// and a run of f as many digits of the second's fraction: "yyyy-MM-dd HH:mm:ss.fff".
    std::string ToString(std::string_view pattern) const;
    /// What `TryParse` reads, with the zone that the kind calls for.
    std::string ToIsoString() const;

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Wallkeep
