/*
 * Checks that dates convert to ticks, Unix seconds and text, that out-of-range values are held
 * within the supported years, and that impossible dates fail to parse.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>
#include <limits>

namespace quietus {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndKnowsLeapYears) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 3, 10, 10).ToUnixSeconds(), 1'773'136'800);
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);
    // 2100 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ((DateTime(2100, 2, 28, 12) + TimeSpan::FromDays(1)).ToString(), "2100-03-01T12:00:00");
}

TEST(DateTime, HoldsWildValuesWithinItsYears) {
    EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
    // 1e30 days is far more than 64-bit ticks can hold, so the result stops at the default date.
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::FromDays(1e30), DateTime());
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-10T09:08:07"), DateTime(2026, 3, 10, 9, 8, 7));
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    for (const char* text : {"", "2026-02-29", "2026-03-10T24:00:00", "0000-01-01", "2026-3-10", "2026-03-10T10"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

} // namespace

} // namespace quietus
