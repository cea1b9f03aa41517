/*
 * Shows a skin offer on alternate days, with a countdown. `Init` decides whether the node is
 * active at all, and `OnFrame` then watches for the day to turn and for the second to change.
 */
#include "ui/screens/shop/LimitedSkinOffer.h"

#include "flow/config/Configs.h"
#include "platform/content/Describe.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace quietus {

void LimitedSkinOffer::Describe(FieldVisitor& fields) {
    ClosableOffer::Describe(fields);
    DESCRIBE(fields, _moneyAmountText, _cardsAmountText, _timeCounterText);
}

void LimitedSkinOffer::Init(const InAppsConfigs& inAppsConfigs, int firstDayEven, bool isActive,
                            const DateAndTimeCounter& timeCounter) {
    // The counter and the parity come first, as `IsActiveByDay` reads both. With a parity of 1,
    // day 45 is on and day 46 off.
    _timeCounter = timeCounter;
    _firstDayEven = firstDayEven;
    _isInited = true;
    GetNode().SetActive(isActive && IsActiveByDay());
    _cardsAmountText->SetText(fmt::format("{} CARDS", inAppsConfigs.CardsForLimitedOffer));
    _moneyAmountText->SetText(fmt::format("{} MONEY", inAppsConfigs.MoneyForLimitedOffer));
    UpdateCountdown();
}

void LimitedSkinOffer::OnFrame() {
    if (!_isInited) {
        return;
    }
    if (!IsActiveByDay()) {
        // Goes without the shrink, and still raises `OnClosed`.
        Withdraw();
    } else if (_timeCounter.Second() != _lastSec) {
        UpdateCountdown();
    }
}

void LimitedSkinOffer::UpdateCountdown() {
    _lastSec = _timeCounter.Second();
    _timeCounterText->SetText(_timeCounter.TimeLeftShorted());
}

} // namespace quietus
