#pragma once

#include "economy/offers/DateAndTimeCounter.h"
#include "ui/screens/shop/ClosableOffer.h"

namespace quietus {

class Text;
struct InAppsConfigs;

// The offer of a skin with money and cards. It is on every other day, and counts down to midnight.
class LimitedSkinOffer final : public ClosableOffer {
public:
    void Describe(FieldVisitor& fields) override;

    // Deactivates its node unless the offer is on today.
    void Init(const InAppsConfigs& inAppsConfigs, int firstDayEven, bool isActive,
              const DateAndTimeCounter& timeCounter);
    bool IsActiveByDay() const { return _timeCounter.DayOfYear() % 2 == _firstDayEven; }

private:
    void OnFrame() override;
    void UpdateCountdown();

    Ref<Text> _moneyAmountText;
    Ref<Text> _cardsAmountText;
    Ref<Text> _timeCounterText;
    DateAndTimeCounter _timeCounter;
    int _lastSec = 0;
    int _firstDayEven = 0;
    bool _isInited = false;
};

} // namespace quietus
