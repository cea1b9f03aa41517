/*
 * Answers the date and time from one replaceable clock, looked up anew at every call, so a clock
 * given to `SetClock` counts from the next call on.
 */
#include "platform/time/Calendar.h"

#include "platform/object/Statics.h"

#include <chrono>
#include <ctime>

namespace quietus {
namespace {

class DeviceClock final : public IClock {
public:
    DateTime UtcNow() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
    }

    TimeSpan UtcOffset() const override {
        // The offset is the one in force at this moment, so it shifts with daylight saving.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
    }
};

const IClock& CalendarClock() {
    const auto& chosen = Statics::Get<std::shared_ptr<const IClock>>();
    return chosen ? *chosen : Statics::Get<DeviceClock>();
}

} // namespace

DateTime Calendar::Now() {
    // A `ManualClock` set to 10:00 with an offset of two hours answers 08:00 here, and adding the
    // offset gives 10:00 back.
    return UtcNow() + CalendarClock().UtcOffset();
}

DateTime Calendar::UtcNow() {
    return CalendarClock().UtcNow();
}

void Calendar::SetClock(std::shared_ptr<const IClock> clock) {
    Statics::Get<std::shared_ptr<const IClock>>() = std::move(clock);
}

} // namespace quietus
