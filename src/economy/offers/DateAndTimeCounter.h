#pragma once

#include <string>

namespace quietus {

// The offers' clock: today's place in the year, and what is left of it until 23:59:59, in local time.
class DateAndTimeCounter {
public:
    // "3 Hours 5 Minutes 9"
    std::string TimeLeft() const;
    // "03:05:09"
    std::string TimeLeftShorted() const;
    // The seconds part of the time left.
    int Second() const;
    int DayOfYear() const;
};

} // namespace quietus
