/*
 * Tracks the claims in two stored numbers: the state, and the second of the year at which the
 * cooldown ends. `ClaimFree` writes both, while `ClaimForAd` only advances the state. `TimeLeft`
 * changes nothing, so an expired cycle returns to `Free` only when `Update` is called.
 */
#include "economy/offers/OfferCycle.h"

#include "platform/time/Calendar.h"

#include <algorithm>

namespace quietus {
namespace {

constexpr int kLastCycleState = static_cast<int>(OfferCycle::State::Waiting);

DateTime NewYear(int year) {
    return {year, 1, 1};
}

TimeSpan WholeSecondsIntoYear(DateTime now) {
    return TimeSpan(0, 0, static_cast<int>((now - NewYear(now.Year())).TotalSeconds()));
}

} // namespace

OfferCycle::OfferCycle(std::string stateKey, std::string endKey, const std::string& fileName)
    : _state(std::move(stateKey), fileName), _end(std::move(endKey), fileName) {}

OfferCycle::State OfferCycle::Update(TimeSpan cooldown) {
    // The clamp keeps a stored value outside 0 to 3 from becoming an invalid `State`: 7 is read as
    // `Waiting`.
    _state.SetValue(TimeLeft(cooldown) > TimeSpan() ? std::clamp(_state.Value(), 0, kLastCycleState) : 0);
    return static_cast<State>(_state.Value());
}

TimeSpan OfferCycle::TimeLeft(TimeSpan cooldown) const {
    const DateTime now = Calendar::Now();
    TimeSpan left = TimeSpan(0, 0, _end.Value()) - WholeSecondsIntoYear(now);
    // Seconds restart at New Year. A claim at 23:00 on 31 December with a two-hour cooldown stores
    // an end one hour past the year's length. At 00:30 the difference is a year and 30 minutes,
    // and taking off last year's length leaves 30 minutes.
    if (left > cooldown) {
        left = left - (NewYear(now.Year()) - NewYear(now.Year() - 1)); // the end was stored last year
    }
    // A remainder still above the cooldown counts as run out, so a wait is never longer than the
    // cooldown itself.
    return left > cooldown ? TimeSpan() : std::max(left, TimeSpan());
}

void OfferCycle::ClaimFree(TimeSpan cooldown) {
    _end.SetValue(static_cast<int>((WholeSecondsIntoYear(Calendar::Now()) + cooldown).TotalSeconds()));
    _state.SetValue(static_cast<int>(State::FirstAd));
}

void OfferCycle::ClaimForAd() {
    _state.SetValue(std::min(_state.Value() + 1, kLastCycleState));
}

} // namespace quietus
