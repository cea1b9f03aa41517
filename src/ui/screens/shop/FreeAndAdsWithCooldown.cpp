/*
 * Gives a box free on the first claim of a day and for a video afterwards, with a wait after each
 * claim. The claimed flag, the day and the end of the wait are stored fields, so they are read
 * back in `OnCreate`. `Refresh` derives the looks from them, and both kinds of claim end in
 * `Claim`.
 */
#include "ui/screens/shop/FreeAndAdsWithCooldown.h"

#include "platform/content/Describe.h"
#include "platform/object/EnumNames.h"
#include "platform/time/Calendar.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "services/ads/ADSManager.h"
#include "services/ads/AdsConstants.h"

#include <fmt/core.h>

namespace quietus {
namespace {

constexpr TimeSpan kDailyBoxCooldown(4, 0, 0);

} // namespace

void FreeAndAdsWithCooldown::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _reversedCounter, _boxType, _button, _freeIcon, _reward);
}

void FreeAndAdsWithCooldown::OnCreate() {
    // The box type is part of the key, so that boxes of different types keep separate records.
    const std::string key = EnumName(_boxType);
    _isGetedFreeToday = {key, "RewardedStoreItems1"};
    _dateOfPrevVisit = {key, "RewardedStoreItems2"};
    _availableAtData = {key, "RewardedStoreItems3"};
    // Without a full triple `_availableAt` stays at zero, which means no wait.
    if (const std::vector<int>& time = _availableAtData.Value(); time.size() == 3) {
        _availableAt = TimeSpan(time[0], time[1], time[2]);
    }
    _button->OnClick.Connect(this, &FreeAndAdsWithCooldown::Click);
    Refresh();
}

void FreeAndAdsWithCooldown::OnPhysicsStep() {
    if (!_reversedCounter->GetNode().IsActive()) {
        return;
    }
    // At midnight the time of day starts again, and the wait would seem to have grown by a day.
    const TimeSpan left = TimeLeft();
    if (left < TimeSpan() || _dateOfPrevVisit.Value() != Calendar::Now().DayOfYear()) {
        Refresh();
    } else {
        _reversedCounter->SetText(fmt::format("{} Hours, {} Minutes {}", left.Hours(), left.Minutes(), left.Seconds()));
    }
}

TimeSpan FreeAndAdsWithCooldown::TimeLeft() const {
    // Claimed at 10:15, the box is ready at 14:15: at 13:00 this gives 1:15, and at 15:00 a
    // negative span, which counts as no wait.
    return _availableAt - Calendar::Now().TimeOfDay();
}

void FreeAndAdsWithCooldown::Refresh() {
    // The new day has to be settled first, since the flag reset here decides everything below.
    if (const int today = Calendar::Now().DayOfYear(); _dateOfPrevVisit.Value() != today) {
        _isGetedFreeToday.SetValue(false);
        _dateOfPrevVisit.SetValue(today);
    }
    const bool isFree = !_isGetedFreeToday.Value();
    const bool isWaiting = !isFree && TimeLeft() > TimeSpan();
    _freeIcon->SetActive(isFree);
    _reward->SetActive(!isFree);
    _reversedCounter->GetNode().SetActive(isWaiting);
    _button->SetInteractable(!isWaiting);
}

void FreeAndAdsWithCooldown::Click() {
    // The wait is not checked here. `Refresh` keeps the button disabled while it lasts.
    if (!_isGetedFreeToday.Value()) {
        Claim();
        return;
    }
    apps::ADSManager::ShowRewardedVideo(apps::AdsConstants::DiamondBox, {this, &FreeAndAdsWithCooldown::Claim});
    apps::ADSManager::LoadRewardedVideo();
}

void FreeAndAdsWithCooldown::Claim() {
    // The flag and the new time are set before `Refresh`, which reads both to start the countdown.
    // The free claim starts a wait too, so the first video is also four hours off.
    _isGetedFreeToday.SetValue(true);
    _availableAt = Calendar::Now().TimeOfDay() + kDailyBoxCooldown;
    _availableAtData.SetValue({_availableAt.Hours(), _availableAt.Minutes(), _availableAt.Seconds()});
    _onProductsReceived();
    Refresh();
}

} // namespace quietus
