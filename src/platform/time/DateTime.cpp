/*
 * Turns calendar fields, text and Unix time into a single tick count and back. The constructor
 * from ticks is the gate that keeps a date in range, and the other ways of making one from parts
 * end in it. Fields are not stored: each getter works them out again from the ticks through
 * `std::chrono`, which counts days from 1970, so both directions shift by the days before that.
 */
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace quietus {
namespace {

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1; // the end of year 9999

// Checks nothing: `Parse` calls `ok()` on the result.
std::chrono::year_month_day CivilDate(int year, int month, int day) {
    return {std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
            std::chrono::day(static_cast<unsigned>(day))};
}

// Tick 0 is day -719,162 of the Unix count, which is 1 January of year 1. Ticks must not be
// negative, since the division truncates toward zero.
std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::int64_t TicksAtMidnight(std::chrono::year_month_day date) {
    return kUnixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay;
}

// Whether the text has digits where the pattern has zeros, and the pattern's own characters elsewhere.
bool FitsDigitPattern(std::string_view text, std::string_view pattern) {
    // Texts of unequal length never match, so trailing characters are refused as well.
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLimit = static_cast<double>(kLastTick);
    // Clamped before rounding, because `std::llround` has no defined result beyond its range. The
    // limit also leaves room to add such a span to any date without overflowing 64 bits.
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit)));
}

DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

// The time is added as a span, so hour 25 on 1 March gives 01:00 on 2 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TicksAtMidnight(CivilDate(year, month, day)) + TimeSpan(hour, minute, second).Ticks()) {}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const bool hasTime = FitsDigitPattern(text, "0000-00-00T00:00:00") || FitsDigitPattern(text, "0000-00-00 00:00:00");
    if (!hasTime && !FitsDigitPattern(text, "0000-00-00")) {
        return std::nullopt;
    }

    const auto numberAt = [text](std::size_t offset) {
        int number = 0;
        // A date alone has 10 characters, so the offsets 11, 14 and 17 lie past its end and the
        // time reads as midnight.
        if (offset < text.size()) {
            std::from_chars(text.data() + offset, text.data() + text.size(), number);
        }
        return number;
    };
    const int year = numberAt(0), month = numberAt(5), day = numberAt(8);
    const int hour = numberAt(11), minute = numberAt(14), second = numberAt(17);
    // Year 0 needs its own test, as `std::chrono` accepts it. `ok()` refuses 30 February, which
    // would otherwise run on into March.
    if (year < 1 || !CivilDate(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

int DateTime::DayOfYear() const {
    // 1 February at 18:00 is 31.75 days after the start of the year; `Days()` cuts that to 31, and
    // adding one gives day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return (_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

} // namespace quietus
