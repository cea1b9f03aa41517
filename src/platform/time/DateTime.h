#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quietus {

// A signed length of calendar time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // These round to the nearest tick and saturate at ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The span split into parts, each truncated toward zero: 90 minutes has Hours() 1 and Minutes() 30.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

    constexpr double TotalDays() const { return In(kTicksPerDay); }
    constexpr double TotalHours() const { return In(kTicksPerHour); }
    constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
    constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    std::int64_t _ticks = 0;
};

// A date and time of day, as ticks since the first day of year 1. It carries no time zone. Every value, one read from
// a damaged save included, is held within the years 1 to 9999, so arithmetic on dates never overflows.
class DateTime {
public:
    // The smallest date.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // Reads "2026-03-10T10:00:00", the same with a space for the T, or a date alone.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;     // 1..12
    int Day() const;       // 1..31
    int DayOfYear() const; // 1..366
    // Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToUnixSeconds() const { return ToUnixMilliseconds() / 1000; }
    // "2026-03-10T10:00:00", in every locale.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace quietus
