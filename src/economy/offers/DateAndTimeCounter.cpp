/*
 * Subtracts the time of day from the day's last second and formats the rest or returns a part of
 * it. Each call reads the clock again, so results of separate calls may differ by a second.
 */
#include "economy/offers/DateAndTimeCounter.h"

#include "economy/wallets/Normalization.h"
#include "platform/time/Calendar.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr TimeSpan kEndOfDay(23, 59, 59);

// At 20:54:50 this gives 3:05:09.
TimeSpan LeftOfToday() {
    return kEndOfDay - Calendar::Now().TimeOfDay();
}

} // namespace

std::string DateAndTimeCounter::TimeLeft() const {
    const TimeSpan left = LeftOfToday();
    return fmt::format("{} Hours {} Minutes {}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string DateAndTimeCounter::TimeLeftShorted() const {
    return Normalization::TimeSpanFormat(LeftOfToday());
}

int DateAndTimeCounter::Second() const {
    return LeftOfToday().Seconds();
}

int DateAndTimeCounter::DayOfYear() const {
    return Calendar::Now().DayOfYear();
}

} // namespace quietus
