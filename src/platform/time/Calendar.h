#pragma once

#include "platform/time/DateTime.h"

#include <memory>

namespace quietus {

// Where the calendar gets its time.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time less universal time.
    virtual TimeSpan UtcOffset() const = 0;
};

// A clock that moves only when told to, for tests and scripted runs.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime local, TimeSpan utcOffset = {}) : _local(local), _utcOffset(utcOffset) {}

    void Set(DateTime local) { _local = local; }
    void Advance(TimeSpan span) { _local = _local + span; }

    DateTime UtcNow() const override { return _local - _utcOffset; }
    TimeSpan UtcOffset() const override { return _utcOffset; }

private:
    DateTime _local;
    TimeSpan _utcOffset;
};

// The date and time of day. Unlike `Time` it runs on between launches, and the player can set it back.
class Calendar {
public:
    // Local time.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();

    // Null means the device's own clock.
    static void SetClock(std::shared_ptr<const IClock> clock);
};

} // namespace quietus
