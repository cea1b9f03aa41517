/*
 * Drives a shop card through the states of an `OfferCycle`: free, for a video, or waiting.
 * `FollowCycle` attaches the cycle, `OnFrame` polls it, and `Refresh` brings the card's parts into
 * line when the state has moved. `TryBuy` claims at once or by way of a video, and the subclass's
 * `Grant` hands over the goods.
 */
#include "ui/screens/shop/CurrencyOffer.h"

#include "platform/content/Describe.h"
#include "platform/ui/Text.h"
#include "services/ads/ADSManager.h"
#include "ui/screens/widgets/ButtonWrapper.h"

#include <fmt/core.h>

namespace quietus {

void CurrencyOffer::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _titleText, _title, _adsCircle, _adsButton, _freeButton, _timer, _bgShining, _inactiveFG,
             _oldValue, _newValue, _timerText, _buyButton);
}

void CurrencyOffer::OnCreate() {
    _buyButton->AddListener({this, &CurrencyOffer::TryBuy});
}

void CurrencyOffer::OnFrame() {
    // A card that is bought instead has no cycle, and nothing to poll.
    if (!_cycle) {
        return;
    }
    if (_cycle->Update(_cooldown) != _shownState) {
        Refresh();
    }
    if (_timer->IsActive()) {
        const TimeSpan left = _cycle->TimeLeft(_cooldown);
        // Three hours, five minutes and nine seconds read 03:05:09.
        _timerText->SetText(fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    }
}

void CurrencyOffer::ShowAmount(int amount) {
    _title->SetText(_titleText);
    _newValue->SetText(std::to_string(amount));
    // The old value is half the amount, rounded down: 25 shows 12.
    _oldValue->SetText(std::to_string(amount / 2));
}

void CurrencyOffer::FollowCycle(OfferCycle& cycle, int cooldownHours, const char* adPlacement) {
    _cycle = &cycle;
    _cooldown = TimeSpan::FromHours(cooldownHours);
    _adPlacement = adPlacement;
    Refresh();
}

void CurrencyOffer::HideCycle() {
    for (const Ref<Node>& part : {_adsCircle, _adsButton, _freeButton, _timer}) {
        part->SetActive(false);
    }
}

void CurrencyOffer::SetAvailable(bool isAvailable) {
    _buyButton->SetInteractable(isAvailable);
    _inactiveFG->SetActive(!isAvailable);
}

void CurrencyOffer::TryBuy() {
    // The cycle is asked again, as the state may have changed since `_shownState` was last set.
    const OfferCycle::State state = _cycle->Update(_cooldown);
    if (state == OfferCycle::State::Free) {
        _cycle->ClaimFree(_cooldown);
        Refresh();
        Grant();
    } else if (state != OfferCycle::State::Waiting) {
        // Nothing is claimed or granted yet. That is left to `ClaimForAd`, which goes along as the
        // callback.
        apps::ADSManager::ShowRewardedVideo(_adPlacement, {this, &CurrencyOffer::ClaimForAd});
    }
}

void CurrencyOffer::ClaimForAd() {
    _cycle->ClaimForAd();
    Grant();
    apps::ADSManager::LoadRewardedVideo();
    Refresh();
}

void CurrencyOffer::Refresh() {
    const OfferCycle::State state = _cycle->Update(_cooldown);
    const bool isFree = state == OfferCycle::State::Free;
    const bool isWaiting = state == OfferCycle::State::Waiting;
    _freeButton->SetActive(isFree);
    _adsButton->SetActive(!isFree && !isWaiting);
    _adsCircle->SetActive(!isFree && !isWaiting);
    _timer->SetActive(isWaiting);
    _bgShining->SetActive(!isWaiting);
    SetAvailable(!isWaiting);
    // The new state is stored before the signal, so listeners find the card up to date, and a
    // refresh that changes nothing stays silent. As `_shownState` starts as free, a first refresh
    // into the free state raises nothing either.
    if (std::exchange(_shownState, state) != state) {
        OnStateChanged.Raise();
    }
}

} // namespace quietus
