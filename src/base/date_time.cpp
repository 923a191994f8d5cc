/*
 * Does the arithmetic, parsing and formatting of durations and dates, both held as a count of
 * ticks. A date counts from the start of year 1, and the calendar work goes through `std::chrono`
 * after a shift to 1970. Parsing runs a scanner over the text and tests its verdict once at the
 * end, while formatting walks a pattern run by run. Conversions between local and universal time
 * ask the installed clock for the offset.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "base/clock.h"
#include "base/format.h"

namespace Wallkeep {

namespace {

// Links the two day counts: day 0 here is 0001-01-01, which `std::chrono` counts as day -719162.
constexpr std::int64_t DaysBefore1970 = 719'162;
// A fraction of seven digits is a number of ticks as it stands, so parsing and printing need no
// scaling.
constexpr std::size_t FractionDigits = 7;

[[noreturn]] void ThrowOverflow() {
    throw OverflowException("The duration is too long.");
}

TimeSpan Scale(std::int64_t count, std::int64_t ticksEach) {
    TimeSpan span;
    // Overflow of a signed product is undefined in C++, so the builtin detects it and the caller
    // gets an exception.
    if (__builtin_mul_overflow(count, ticksEach, &span.Ticks)) {
        ThrowOverflow();
    }
    return span;
}

std::chrono::year_month_day MakeDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day DateOf(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

std::optional<std::int64_t> TicksOfTime(int hour, int minute, int second) {
    // Neither 24:00 nor a leap second 60 is accepted. The largest result is one second short of a
    // full day.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

// For results shifted by a UTC offset. Near the start of year 1 or the end of 9999 the shift can
// leave the range, where the constructor would throw; here the time stops at the limit.
DateTime ClampedTime(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

std::string Padded(std::int64_t value, std::size_t width) {
    const std::string digits = std::to_string(value);
    // Pads but never cuts: 7 at width 2 gives "07", and 2024 at width 2 stays "2024". The maximum
    // keeps the unsigned subtraction from wrapping round.
    return std::string(std::max(width, digits.size()) - digits.size(), '0') + digits;
}

/// Takes the fields of a date or a duration off the front of a text. A mismatch is remembered, so
/// that the caller checks once, at the end.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view text) : _text(text) {}

    bool HasReadAll() const { return _isValid && _text.empty(); }

    // Does not mark the text invalid when the character is missing. The caller decides whether it
    // was required, as `TwoDigitsAfter` does.
    bool Skip(char c) {
        const bool isThere = _text.starts_with(c);
        _text.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    int Number(std::size_t fewestDigits, std::size_t mostDigits) {
        // Takes the whole run of digits, so "20245" fails as a four-digit year and does not leave
        // a 5 behind.
        const std::string_view digits = Digits();
        _isValid &= digits.size() >= fewestDigits && digits.size() <= mostDigits;
        // `std::stoi` throws on empty or oversized text, so it is reached only after the length
        // check. Once anything has failed, each later number is 0.
        return _isValid ? std::stoi(std::string(digits)) : 0;
    }

    int TwoDigitsAfter(char separator) {
        _isValid &= Skip(separator);
        return Number(2, 2);
    }

    /// `hh:mm[:ss[.fraction]]`, in ticks.
    std::int64_t Time() {
        const int hour = Number(2, 2);
        const int minute = TwoDigitsAfter(':');
        const int second = Skip(':') ? Number(2, 2) : 0;
        const auto ticks = TicksOfTime(hour, minute, second);
        // An hour of 25 has the right number of digits and fails only here.
        _isValid &= ticks.has_value();
        return ticks.value_or(0) + (Skip('.') ? Fraction() : 0);
    }

private:
    std::string_view Digits() {
        const std::string_view digits = _text.substr(0, _text.find_first_not_of("0123456789"));
        _text.remove_prefix(digits.size());
        return digits;
    }

    int Fraction() {
        std::string digits(Digits());
        _isValid &= !digits.empty();
        // Pads or cuts to seven digits: "5" becomes 5000000 ticks, and "123456789" becomes
        // 1234567. An empty run turns into zeros, so `std::stoi` still works after the failure has
        // been noted.
        digits.resize(FractionDigits, '0');
        return std::stoi(digits);
    }

    std::string_view _text;
    bool _isValid = true;
};

std::string WriteField(DateTime time, char letter, std::size_t width) {
    const std::int64_t ticks = time.GetTimeOfDay().Ticks;
    switch (letter) {
        case 'y':
            return Padded(time.GetYear(), width);
        case 'M':
            return Padded(time.GetMonth(), width);
        case 'd':
            return Padded(time.GetDay(), width);
        case 'H':
            return Padded(ticks / TimeSpan::TicksPerHour, width);
        case 'm':
            return Padded(ticks / TimeSpan::TicksPerMinute % 60, width);
        case 's':
            return Padded(ticks / TimeSpan::TicksPerSecond % 60, width);
        case 'f':
            // Cuts and does not round: 1999999 ticks with "fff" give "199".
            return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
        default:
            // Any other character stands for itself, repeated as often as in the pattern. That is
            // how "-", ":" and "T" get through.
            return std::string(width, letter);
    }
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(std::int64_t milliseconds) {
    return Scale(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(std::int64_t seconds) {
    return Scale(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(std::int64_t minutes) {
    return Scale(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(std::int64_t hours) {
    return Scale(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(std::int64_t days) {
    return Scale(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    FieldScanner scanner(text);
    const bool isNegative = scanner.Skip('-');
    std::int64_t days = 0;
    // A dot before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it starts
    // the fraction. A missing character counts as the largest position, so text without a dot has
    // no days.
    if (text.find('.') < text.find(':')) {
        days = scanner.Number(1, 8);
        scanner.Skip('.');
    }
    const std::int64_t time = scanner.Time();
    // Tests the sum before it is formed, by division, so the check cannot overflow itself. At most
    // 10675199 days fit.
    if (!scanner.HasReadAll() || days > (INT64_MAX - time) / TicksPerDay) {
        return std::nullopt;
    }
    const std::int64_t ticks = days * TicksPerDay + time;
    return TimeSpan{isNegative ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
    // Days and remainder are made positive separately, because the smallest 64-bit number has no
    // positive counterpart. Minus 36 hours gives 1 day and 12 hours, printed as "-1.12:00:00".
    const std::int64_t days = std::abs(Ticks / TicksPerDay);
    // Less than a day is left, so it is a valid time in year 1 and can borrow the formatting of
    // `DateTime`.
    const DateTime time(std::abs(Ticks % TicksPerDay));
    return Format("{0}{1}{2}", Ticks < 0 ? "-" : "", days != 0 ? Format("{0}.", days) : "",
                  time.ToString(Ticks % TicksPerSecond != 0 ? "HH:mm:ss.fffffff" : "HH:mm:ss"));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks)) {
        ThrowOverflow();
    }
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(Ticks, other.Ticks, &difference.Ticks)) {
        ThrowOverflow();
    }
    return difference;
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("The time is outside the years 1 to 9999.");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : _kind(kind) {
    const auto time = TicksOfTime(hour, minute, second);
    // Both checks must pass before the date is converted and `time` is dereferenced below.
    if (!IsValidDate(year, month, day) || !time) {
        throw ArgumentOutOfRangeException(Format("There is no time {0}-{1}-{2} {3}:{4:D2}:{5:D2}.",
                                                 year, month, day, hour, minute, second));
    }
    // Negative before 1970. For 1970-01-02 it is 1, which makes day 719163 counted from year 1.
    const auto days = std::chrono::sys_days(MakeDate(year, month, day)).time_since_epoch().count();
    _ticks = (days + DaysBefore1970) * TimeSpan::TicksPerDay + *time;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return GetClock().GetUtcNow();
}

DateTime DateTime::UnixEpoch(DateTimeKind kind) {
    return DateTime(DaysBefore1970 * TimeSpan::TicksPerDay, kind);
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The ranges are tested first because the `std::chrono` fields are narrow and do not keep
    // every int. `ok` then rejects days that the month lacks, such as 30 February.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           MakeDate(year, month, day).ok();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    FieldScanner scanner(text);
    const int year = scanner.Number(4, 4);
    const int month = scanner.TwoDigitsAfter('-');
    const int day = scanner.TwoDigitsAfter('-');
    const TimeSpan time{scanner.Skip('T') || scanner.Skip(' ') ? scanner.Time() : 0};
    // An offset is scanned like a time of day, so it needs two-digit hours and minutes: "+02:00"
    // is read, "+2" is not.
    const int offsetSign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0;
    const std::int64_t offset = offsetSign != 0 ? offsetSign * scanner.Time() : 0;
    const bool isUtc = offsetSign == 0 && scanner.Skip('Z');
    // The date is checked before the constructor below sees it, so a bad one gives an empty result
    // and not an exception.
    if (!scanner.HasReadAll() || !IsValidDate(year, month, day)) {
        return std::nullopt;
    }
    const std::int64_t ticks = (DateTime(year, month, day) + time)._ticks;
    if (offsetSign != 0) {
        // Text with an offset comes back as local time: "12:00+02:00" is 10:00 UTC, which is then
        // converted. With "Z" it stays universal, and with neither its kind is unspecified.
        return ClampedTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
    }
    return DateTime(ticks, isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int DateTime::GetYear() const {
    return static_cast<int>(DateOf(_ticks).year());
}

int DateTime::GetMonth() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).month()));
}

int DateTime::GetDay() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(_ticks).day()));
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // Day 0 was a Monday.
    return static_cast<DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::GetDate() const {
    return *this - GetTimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    // A time of unspecified kind is treated as universal here, but as local in `ToUniversalTime`.
    return ClampedTime(_ticks + GetClock().GetUtcOffset(*this).Ticks, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset belongs to the instant that is being sought, so a first guess is refined once.
    const IClock& clock = GetClock();
    // Say the offset goes from +1 to +2 hours at 01:00 UTC, and local time is 01:30. Looked up as
    // if it were UTC, 01:30 gives +2 and a guess of 23:30 the day before. The offset at that guess
    // is +1, which gives the right 00:30.
    const DateTime guess = ClampedTime(_ticks - clock.GetUtcOffset(*this).Ticks, DateTimeKind::Utc);
    return ClampedTime(_ticks - clock.GetUtcOffset(guess).Ticks, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return ToString("yyyy/M/d H:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // The length of the run of equal letters is the field's width: "yyyy" is one field of 4.
        // The last run finds no other letter, so the search result is limited to what is left.
        const std::size_t run = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += WriteField(*this, pattern[0], run);
        pattern.remove_prefix(run);
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The seven fraction digits are always there, so trimming stops at the dot at the latest and
    // cannot eat zeros of the seconds: "10.5000000" becomes "10.5", and "10.0000000" becomes
    // "10.", which loses its dot next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const std::int64_t offset = (*this - ToUniversalTime()).Ticks;
        // The size of the offset is printed as a time of day and the sign comes from the pattern,
        // so minus five hours gives "-05:00". Seconds in an offset are dropped.
        text += DateTime(std::abs(offset)).ToString(offset < 0 ? "-HH:mm" : "+HH:mm");
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The addition throws if the ticks overflow, and the constructor throws if the result leaves
    // the years 1 to 9999. The kind is kept.
    return DateTime((TimeSpan{_ticks} + span).Ticks, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime((TimeSpan{_ticks} - span).Ticks, _kind);
}

} // namespace Wallkeep
