/*
 * Works out how long the boxes of one slot must still wait, from a stored start time. Nothing
 * ticks here: RemainingTime is computed from the clock on each call, and the wait is changed by
 * moving the start through SetTimeStarted, which keeps _timeStarted and the stored field equal.
 * Wallet updates come in through OnCurrencyUpdated, which may restart the timer and then takes
 * over the new count.
 */
#include "economy/slots/BoxSlotGroup.h"

#include "core/data/FilesManager.h"
#include "economy/wallets/Normalization.h"
#include "platform/content/Describe.h"
#include "platform/object/Log.h"
#include "platform/time/Calendar.h"

#include <algorithm>

namespace quietus {

void BoxSlotGroupInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, CurrencyType, BoxType, TimeRequiedByMin, InitTimeStarted, _fileName);
    fields.MustName(CurrencyType);
    fields.MustName(BoxType);
    fields.MustName(_fileName, FilesManager::CheckFileName);
}

void BoxSlotGroupInfo::OnLoaded() {
    BoxSlotExtenstion::RestDataBoxSlotGroup(*this, _fileName);
}

void BoxSlotExtenstion::RestDataBoxSlotGroup(BoxSlotGroupInfo& info, const std::string& fileName) {
    info.TimeStartedField.emplace("TimeStartedField", fileName, info.InitTimeStarted);
}

BoxSlotGroup::BoxSlotGroup(const Ref<BoxSlotGroupInfo>& info, int boxesCollected)
    : _info(info), _box(Box::OfType(info->BoxType)), _boxesCollected(boxesCollected) {
    // The field must exist by now, as value() throws on an empty optional; OnLoaded makes it.
    const std::int64_t stored = _info->TimeStartedField.value().Value();
    _timeStarted = stored > 0 ? DateTime(stored) : Calendar::Now();
    // A start ahead of the clock, as after the clock is set back, would make the wait longer than
    // TimeRequied.
    if (_timeStarted > Calendar::Now()) {
        Log::Warning("The timer of {} started in the future; it starts now", EnumName(GetBoxType()));
        ResetTimer();
    }
}

TimeSpan BoxSlotGroup::TimeRequied() const {
    return TimeSpan::FromMinutes(std::max(_info->TimeRequiedByMin, 0));
}

TimeSpan BoxSlotGroup::RemainingTime() const {
    // With 240 minutes required and 100 gone, 140 remain; after 300 the result is held at zero,
    // which BoxReadyToOpen compares against.
    return HasTimerEverRun() ? std::max(TimeRequied() - (Calendar::Now() - _timeStarted), TimeSpan()) : TimeSpan();
}

bool BoxSlotGroup::BoxReadyToOpen() const {
    return _boxesCollected > 0 && RemainingTime() == TimeSpan();
}

std::string BoxSlotGroup::RemainingTimeToString() const {
    return Normalization::TimeSpanFormat(_boxesCollected > 0 ? RemainingTime() : TimeSpan());
}

void BoxSlotGroup::ResetTimer() {
    SetTimeStarted(Calendar::Now());
}

void BoxSlotGroup::DecreaseTime(int minutes) {
    DecreaseTime(TimeSpan::FromMinutes(minutes));
}

void BoxSlotGroup::DecreaseTime(TimeSpan span) {
    // Storing a time would start a timer that has never run, and make a ready box wait.
    if (HasTimerEverRun()) {
        // An earlier start means a shorter wait: taking off 30 minutes turns a start at 12:00 into
        // 11:30.
        SetTimeStarted(_timeStarted - span);
    }
}

void BoxSlotGroup::OnCurrencyUpdated(const ParametersUpdate& parameters) {
    if (parameters.operation == OperationType::Minus) {
        OnBoxRemoved();
    } else {
        OnBoxAdded(parameters.total);
    }
    _boxesCollected = parameters.total;
}

void BoxSlotGroup::OnBoxAdded(int total) {
    // A total of 1 means that the slot was empty before. A box that joins others leaves the
    // running wait alone.
    if (total <= 1 && HasTimerEverRun()) {
        ResetTimer();
    }
}

void BoxSlotGroup::OnBoxRemoved() {
    // The next box waits its full time from now. This also stores the first start time of a timer
    // that has never run.
    ResetTimer();
}

bool BoxSlotGroup::HasTimerEverRun() const {
    return _info->TimeStartedField.value().Value() >= 0;
}

void BoxSlotGroup::SetTimeStarted(DateTime time) {
    _timeStarted = time;
    _info->TimeStartedField.value().SetValue(time.Ticks());
}

} // namespace quietus
